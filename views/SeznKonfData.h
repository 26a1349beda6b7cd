#pragma once

#include <QtGlobal>
#include <vector>

class CAoOrganizace;
class CBoFormKontext;
class CListRowSink;
struct CBoUzivatelHodnoty;

// What the configuration lists (firm organisations, media, units, users, code lists ...) read
// and delete of the data set of their window's firm: the data service behind the window. The lists
// are the window's views, numbered as they are.
namespace SeznKonfData {

inline constexpr int kPlatbyUtvary = 44108;
inline constexpr int kNavesti = 44115;
inline constexpr int kBanky = 44153;
inline constexpr int kUcty = 44156;
inline constexpr int kZavazky = 44157;
inline constexpr int kPrijemci = 44158;
inline constexpr int kSberna = 44159;
inline constexpr int kPlatebni = 44166;
inline constexpr int kUcetniJednotky = 44169;
inline constexpr int kUtvary = 44170;
inline constexpr int kUzivatele = 44171;
inline constexpr int kDivize = 44173;
inline constexpr int kCiselniky = 44176;
inline constexpr int kUcetniMedia = 44184;

// Whether a firm's data set is open.
bool JeOtevrena(const CBoFormKontext& kontext);
// Fills the rows of a list the data set fills itself (not the users' and the accounts'): the
// liabilities of list kPlatbyUtvary as the unit `zapamatovany` has them.
void NaplnitSeznam(const CBoFormKontext& kontext, int seznam, CListRowSink& radky,
                   quint16 zapamatovany);
// Rewrites row `radek` of the unit list from the stored unit `id`; false when the unit is gone
// (the row then stays as it was).
bool PrepsatUtvar(const CBoFormKontext& kontext, CListRowSink& radky, qint32 id, int radek);
// The firm's users as the data set keeps them, in the order of the list (function, name,
// full name).
std::vector<CBoUzivatelHodnoty> NacistUzivatele(const CBoFormKontext& kontext);
// The stored organisation (empty when unknown).
CAoOrganizace Organizace(const CBoFormKontext& kontext, qint32 id);
// Why the record of the list cannot be deleted: the message code, 0 when it can.
int DuvodNesmazani(const CBoFormKontext& kontext, int seznam, qint32 id);
// Deletes the record of the list in one transaction (not users: KonfUzivatelZruseni does).
void Smazat(const CBoFormKontext& kontext, int seznam, qint32 id);

} // namespace SeznKonfData
