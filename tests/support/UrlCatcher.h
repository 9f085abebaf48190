#pragma once
// Catches the addresses the editor hands to the user's browser: while one lives, the file, http
// and https addresses go to it and open nothing.
#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

namespace testsupport {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;
    std::vector<QUrl> urls; // in the order they were opened

public slots:
    void open(const QUrl& url);
};

// The path a file address names, in the file system's bytes (a name that is not UTF-8 included).
std::string localPathOf(const QUrl& url);

// Empty when url is the documentation page made from the shipped README (a file in the cache
// folder holding the README's first heading as its first heading); else what is wrong.
std::string notTheDocumentationPage(const QUrl& url);

} // namespace testsupport
