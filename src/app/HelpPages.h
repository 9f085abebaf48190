#pragma once
// The Help menu's two addresses, the help page ("Help On-Line", in the main window's and the
// librarian's Help menu) and the user's guide, which the commands open in the user's browser.
//
// Each address is a setting. By default both are the editor's own documentation: the shipped
// README made into a page (text and pictures) in the editor's cache folder the first time help is
// asked for in a run, so help works without a network. The file "tvorhelp.ini" in the settings
// folder may name other addresses, the help page on its first line and the user's guide on its
// second; only an http:// or https:// address is taken from it, anything else on a line leaves
// that address as it was. The editor reads the file at start-up and never writes it.
//
// The build puts README.md and docs/ into the bundle's Resources/docs; run from the source tree,
// the page is made from the tree's README.
#include <string>

namespace HelpPages {

enum class Page { Help, UsersGuide };

inline constexpr const char* kAddressesFile = "tvorhelp.ini";
// The rendered documentation's file name in the cache folder.
inline constexpr const char* kDocumentationPage = "documentation.html";

// True for an http:// or https:// address with a host (letter case of the scheme aside).
bool isWebAddress(const std::string& text);

// Reads the addresses file. Every address starts at its default; a line holding a web address
// sets its address. False when the file is there but could not be read or held a line that is
// neither empty nor a web address (said with a warning); the defaults stay for those.
bool readAddresses();
// The web address in force for page, empty while the default (the shipped documentation) is.
const std::string& configuredAddress(Page page);

// Where the README is read from: the bundle's copy, else the source tree's; empty when neither.
std::string documentPath();
// The documentation page's path: made from the README on the first call of a run (and again
// when it is gone), through a temporary file renamed over the old one. Empty, with one message,
// when the README is not found or the page could not be written.
std::string documentationPage();

// Opens page's address (the configured one, else the documentation page's file address) in the
// user's browser. False, with one message naming the address, when nothing opened it; false
// when there is no documentation page (its message said so).
bool open(Page page);

} // namespace HelpPages
