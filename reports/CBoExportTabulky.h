#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class SestavyDotaz;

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

// The read of the employees a report's work table holds, for the exports that go employee by
// employee: "pracovnik_id" and "uplne_jmeno" (and "nazev_utvaru" for the confirmations) of the
// report's rows, grouped by them (and by the insurer for the insurers' overviews); none for a
// report without a work table. The firm and the report user are the reader's to add.
std::optional<SestavyDotaz> GetSestavaDotaz(quint16 kodLst);
