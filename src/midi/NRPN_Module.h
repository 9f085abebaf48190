#pragma once
// Parameter messages: every single-parameter edit goes to the instrument as a short run of
// control changes on controllers 110 to 119 of one MIDI channel, through one encoder that leaves
// out the address controllers the previous message already set. Also the address tables of layer,
// organ and program-common parameters, the setup/master/arpeggiator senders and the command
// messages (controllers 111 to 119).
//
// Every data byte that goes out is 0..127: a message with an address, parameter or value half
// that cannot be carried as a MIDI data byte is refused whole (nothing sent, cache unchanged).
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform { class ByteBuffer; }

namespace NRPN_Module {

using Int = int64_t;

// ---- Encoder and address cache ------------------------------------------------------------

// The address of the last parameter message (channel, class, controllers 111, 112, 113).
extern Int NRPN_0, NRPN_1, NRPN_2, NRPN_3, NRPN_4;

// The global settings' messages: the master's classes on the first channel.
inline constexpr Int kGlobalCommonClass = 14, kGlobalFXClass = 15;
// An FM layer's messages: its FM part and the FM values of the layer image.
inline constexpr Int kFMClass = 22;
bool isGlobalSetting(Int channel, Int msgClass, Int address1);
// Sends one parameter message with the value already split. False when it was refused because a
// byte would not be a MIDI data byte (Send_CC takes every message with valid bytes, a port open
// or not, so nothing else fails here). A global setting's message, which
// no dump of the editor carries, is kept to go again once the instrument answers again when it
// may have missed it (InstrumentPresence::settingMessageSent), and marks the replies of the
// master's sections asked for before it as older (DumpReq_Module::masterEditSent).
bool Send_NRPN(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int msb,
               Int lsb);
// A global setting's message went out (on the first channel, 111 0): kept to go again and marking
// the master's sections asked for before it as older, as above. Send_NRPN calls it for the global
// settings' classes; the tempo, whose messages share the multi's class, calls it itself.
void settingSent(Int msgClass, Int address2, Int address3, Int parameter, Int msb, Int lsb);
// Encodes value + 8192 into two seven-bit halves and sends; values outside -8192..8191 are refused.
bool Send_NRPN_Any(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value);
// The same for a message of a program part the whole program's dump does not carry (FM data,
// arpeggiator, pads, CC sequencer): also kept to go again with the program when the instrument
// may have missed it (InstrumentPresence::partMessageSent).
bool Send_NRPN_Part(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int msb,
                    Int lsb);
bool Send_NRPN_PartAny(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value);
// The same for an edit of a channel's FX chain being edited (classes 7 and 8): no dump of the
// program carries it; kept to go again once the instrument answers again after an off-line spell
// (InstrumentPresence::chainMessageSent).
bool Send_NRPN_ChainAny(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value);
// Every cache entry -1: the next message carries its full address.
void Reset_NRPNs();
// The cached class 0 (editor windows call this when they are activated): next message in full.
void Clear_Cached_Class();

// Splits value + offset into MSB/LSB the way the instrument reads them (truncation toward zero).
struct Halves { Int msb; Int lsb; };
Halves Split(Int value, Int offset = 8192);

// ---- Layer parameters ---------------------------------------------------------------------

inline constexpr int kLayerTableSize = 513;
extern std::array<Int, kLayerTableSize> NR_LAY_S, NR_LAY_I, NR_LAY_P;
extern bool LayerSetNRPN;

void Set_Layer_NRPN();
// The envelope-time rule: times of the three envelopes are carried as v - 256 when above 127.
bool Exception_Env(Int segment, Int index, Int parameter);
// Direct sender for the layer-page switches 12, 18, 21 and 22..27.
void Send_NRPN_Lay_Ped(Int channel, Int layer, Int number, Int value);

// What a layer edit sends: the number whose address is used and the value encoded. Packed
// settings are rebuilt from the layer's parameter table t and image bytes.
struct LayerSend { Int number; Int value; };
LayerSend Layer_Send_Value(Int number, Int value, std::span<const Int> t, const platform::ByteBuffer& image,
                           bool organ);
// Sends a layer parameter from explicit layer data (the table already holds the new value).
// False when the parameter has no address.
bool Send_NRPN_Layer_Data(Int channel, Int layer, Int number, Int value, std::span<const Int> t,
                          const platform::ByteBuffer& image, bool organ);
// The senders of the channel's edit program: standard and organ programs.
bool Send_NRPN_Layer(Int channel, Int layer, Int number, Int value);
bool Send_NRPN_LayerSTZuv(Int channel, Int layer, Int number, Int value);

// ---- Program-common parameters --------------------------------------------------------------

// (segment, index, parameter); (0, 0, 0) for no address.
std::array<Int, 3> Get_Prog_NRPN(Int number);
// From explicit common data: E the common values, commonImage the common part image. Sets
// *askCommon when the common part should be re-requested (after 102 and 104).
bool Send_NRPN_Prg_Data(Int channel, Int address1, Int number, Int value, std::span<const Int> E,
                        const platform::ByteBuffer& commonImage, bool* askCommon);
bool Send_NRPN_Prg(Int channel, Int address1, Int number, Int value);

// ---- Organ parameters -----------------------------------------------------------------------

inline constexpr int kOrganTableSize = 151;
extern std::array<Int, kOrganTableSize> NR_Zuv_S, NR_Zuv_I, NR_Zuv_P;
extern bool ZuvSetNRPN;
void Set_Zuv_NRPN();
bool Send_NRPN_Zuv(Int channel, Int number, Int value);

// ---- Setup, master and arpeggiator ------------------------------------------------------------

void Send_NRPN_SetB(Int address2, Int address3, Int parameter, Int value);
void Send_NRPN_SetFX(Int address2, Int address3, Int parameter, Int value);
void Send_NRPN_Setup_Zone(Int channel, Int zone, Int zoneParameter, Int value, Int address2, Int address3,
                          Int parameter);
// A zone's program goes as its "MIDI Bank" (the ID's bank of 128) and then its "MIDI Program": the
// place in the bank one less, place 0 as 255 (zoneProgramPlaceSent). The instrument plays it at
// the second.
Int zoneProgramPlaceSent(Int place);
void Send_NRPN_Zone_Program(Int zone, Int id);
// Whether a message of the edit multi (class, 111, 112, 113, 114) is a zone's "MIDI Program": the
// zone is in controller 111.
bool isZoneProgramMessage(Int msgClass, Int address1, Int address2, Int address3, Int parameter);
void Send_NRPN_MstComm(Int globalParameter, Int value);
void Send_NRPN_MstMIDI(Int globalParameter, Int value);
void Send_NRPN_MstFX(Int address2, Int address3, Int parameter, Int value);
bool Send_NRPN_MstCOMP(Int position, Int value);
bool Send_NRPN_MstCERoute(Int position, Int value);
// The global tempo (the master's 400 whole beats, 401 hundredths): the multi's class on the first
// channel (112 5, 114 24 or 25), sent and kept as a global setting.
void Send_NRPN_MstTempo(Int parameter, Int value);
void Send_NRPN_MstBelmarBlm(Int globalParameter, Int value);
void Send_NRPN_MstBelmarBvs(Int globalParameter, Int value);
void Send_NRPN_MstBelmarLumo(Int globalParameter, Int value);
void Send_NRPN_Arp(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value);

// ---- Command messages -----------------------------------------------------------------------

void Send_TSA(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3);
// Sends as Send_TSA, then appends the nine rows it sent to the command-message window's list.
void Send_TSA_test(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3);
// The nine listing rows of a command message ("B0  73  1          (115)" ...).
std::vector<std::string> TSA_Rows(Int channel, Int domain, Int subDomain, Int action, Int arg1, Int arg2, Int arg3);
// Where Send_TSA_test hands its rows: the command-message window (src/editors/debug/TSAORAMA) installs
// itself when the library loads; with nothing installed the rows go nowhere.
void setTSARowSink(std::function<void(const std::string& row)> sink);

} // namespace NRPN_Module
