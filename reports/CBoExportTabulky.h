#pragma once

#include <QString>
#include <QtGlobal>

// Which export commands a report offers and how its output can be cut into one file per
// employee or per group. Reports are named by their report id (1 to 100 for the built-in
// ones), their definition's type and the report list the user works in (0 for none).
namespace ExportTabulky {

// The report lists whose reports may be exported whatever they are.
constexpr int kUzivatelskePrehledy = 44148;
constexpr int kPlatebniMedia = 44149;
constexpr int kUzivatelskeDotazy = 44152;
constexpr int kPrehledyPracovnika = 44179;
constexpr int kMicrosoftWord = 44474;

} // namespace ExportTabulky

bool CanExportTxt(quint16 kodLst, quint8 typ, int kategorie);
bool CanExportXml(quint16 kodLst, quint8 typ, int kategorie);
bool CanExportXls(quint16 kodLst, quint8 typ, quint8 druh, int kategorie);
bool CanSplitPerPracovnik(quint16 kodLst);
bool CanSplitPerSkupina(quint16 kodLst);

// The work table of a report's per-employee query, bracketed ("[ZSEST_ZDRAV]"); empty for a
// report without one.
QString GetSestavaTable(quint16 kodLst);
// Its condition with the data code or report id filled in; empty without one.
QString GetSestavaFilter(quint16 kodLst);
// Its columns and grouping: "pracovnik_id, uplne_jmeno" unless the report needs more.
QString GetSestavaColumns(quint16 kodLst);
QString GetSestavaOrder(quint16 kodLst);
