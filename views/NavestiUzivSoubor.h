#pragma once

#include "common/CAoNavestiUziv.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "payroll/core/CBoFormKontext.h"
#include "views/SeznamImport.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CDaoProgress;
class CDaoZulpasDataFirma;
class QWidget;

// The exchange file of the firm's user labels (a UZIV_NAV file): per label a record 280 (codes
// from 2000) or 290 (lower codes) with its name and note, then a record 282 per filter item;
// the labels its items refer to (filter types 3 and 103, by name in the file) stand before it,
// each label written once.

constexpr int kVetaNavesti = 280;
constexpr int kVetaNavestiDolni = 290;
constexpr int kVetaNavestiFiltr = 282;

// "UZIV_NAV_" + the time as YYYYMMDDhhmmss + ".TXT" in the archive folder.
QString NavestiSouborCesta(const QString& archiv, const QDateTime& cas);

// The records of one label and of every label it refers to, for one export: the labels by
// nesting level (0 the label itself), written from the deepest level up and by code within a
// level, so that the file reads back with every referred label already known.
class CBoNavestiExport
{
public:
    CBoNavestiExport(CDaoZulpasDataFirma& data, qint32 firma);
    // The label and, one level deeper each, the labels its filter items refer to; a label met
    // again deeper is written at the deeper level. A code that no label has is written as a
    // label without name, note and items.
    void AddNavesti(qint16 kod, quint8 uroven);
    // The nesting levels added (1 for a label that refers to none).
    int GetPocetUrovni() const { return int(m_urovne.size()); }
    // The records, each label once; a label already in `zapsane` is left out, and every label
    // written is added to it. A note's line breaks are dropped, its lines joined. `prubeh`, when
    // given, steps once after each level.
    QString BuildText(std::set<qint16>* zapsane, CDaoProgress* prubeh = nullptr);

private:
    struct Navesti
    {
        QString nazev;
        QString poznamka;
    };
    QString FormatFiltrVeta(const CDaoFiltrNavestiPolozka& polozka) const;

    CDaoZulpasDataFirma& m_data;
    qint32 m_firma;
    std::map<qint16, std::vector<CDaoFiltrNavestiPolozka>> m_filtry;
    std::map<quint8, std::map<qint16, Navesti>> m_urovne;
    std::vector<qint16> m_cesta;
};
// The records of the labels and of those they refer to, each label once in the file, referred
// labels before the labels that refer to them; texts escaped, notes without their line breaks.
// `poNavesti`, when given, is told after each label of `kody` is written.
QString FormatNavestiExport(CDaoZulpasDataFirma& data, qint32 firma,
                            const std::vector<qint16>& kody,
                            const std::function<void()>& poNavesti = {});

// Where the clerk puts a label read from a file: to the firm's label `kod`, under that
// label's name (its note and filter replaced only with `prepsat`), or with `kod` 0 to a new
// label under the name and note given.
struct NavestiPrirazeni
{
    qint16 kod = 0;
    QString nazev;
    QString poznamka;
    bool prepsat = false;
};

// One label read from the file: name, note, whether it came from a record 290, and its filter
// items, whose references name the label they refer to.
struct NavestiImport
{
    QString nazev;
    QString poznamka;
    bool dolni = false;
    // Set when the clerk assigned the label himself; otherwise it goes by its name.
    std::optional<NavestiPrirazeni> prirazeni;
    struct Filtr
    {
        CDaoFiltrNavestiPolozka polozka;
        QString odkaz; // the name of the referred label (filter types 3 and 103)
    };
    std::vector<Filtr> filtry;
};

// The record handler of a UZIV_NAV file: collects the labels; fields are read trimmed.
class CBoNavestiUzivImport : public ISeznamImportVeta
{
public:
    // The one question of a run, before the first record without fault: automatic matching of
    // labels by name (Yes) or a choice for each label (No).
    using Otazka = std::function<bool()>;
    // The labels are matched against those of the firm of the window's period state.
    CBoNavestiUzivImport(const CBoFormKontext& kontext, Otazka automaticky)
        : m_kontext(kontext), m_otazka(std::move(automaticky))
    {
    }
    // Without automatic matching, the clerk's assignment of each label read: given the label
    // and the code of the firm's label of its name (0 for none); none keeps it by its name.
    using Volba =
        std::function<std::optional<NavestiPrirazeni>(const NavestiImport&, qint16 nalezeny)>;
    void SetVolba(Volba volba) { m_volba = std::move(volba); }
    // The name under which a label of the file is stored (its own unless assigned).
    QString GetCilovyNazev(const QString& nazev) const;

    void Zkontrolovat(int cislo, const QStringList& pole, SeznamImportRadek& radek) override;
    void Pouzit(int cislo, const QStringList& pole) override;

    const std::vector<NavestiImport>& GetNavesti() const { return m_navesti; }
    // The names of the labels the last store refused: a second new label of a name it added.
    const std::vector<QString>& GetOdmitnute() const { return m_odmitnute; }
    const CBoFormKontext& GetKontext() const { return m_kontext; }
    bool IsAutomaticky() const { return m_automaticky; }

    // Stores the labels read, in one transaction: a label whose name the firm has not got is
    // added; one whose name exists is matched to that label, and with `prepsat` its note and
    // filter are replaced (with automatic matching only after `potvrditPrepsani` for its name).
    // References by name become the codes of the labels they name. The labels added.
    int Ulozit(CDaoZulpasDataFirma& data, qint32 firma, bool prepsat,
               const std::function<bool(const QString& nazev)>& potvrditPrepsani);
    // The same for the label form's import: a label whose name the firm has is matched to that
    // label and left as it is, whatever was answered on reading, except the label `otevrene`
    // open in the form when it is the file's last label: it takes the file's note and exactly
    // the file's filter. The code of the file's last label as stored; 0 when none was.
    qint16 UlozitDoFormulare(CDaoZulpasDataFirma& data, qint32 firma, qint16 otevrene);

private:
    // Which of the labels matched to one of the firm's take the file's note and filter: given
    // the label read and the code of the firm's label it is matched to.
    using Prepsat = std::function<bool(const NavestiImport& navesti, qint16 existujici)>;
    int ulozit(CDaoZulpasDataFirma& data, qint32 firma, const Prepsat& prepsat,
               std::map<QString, qint16>& kody);

    CBoFormKontext m_kontext;
    Otazka m_otazka;
    Volba m_volba;
    bool m_zeptano = false;
    bool m_automaticky = false;
    std::vector<NavestiImport> m_navesti;
    std::vector<QString> m_odmitnute;
    // The firm's labels as they were when the file began to be read, for matching by name.
    std::optional<std::map<qint16, CAoNavestiUziv>> m_existujici;
};

// How a label's file is named in the archive folder: the label list makes a new UZIV_NAV file
// stamped with the time, the label form a file named after the label.
enum class NavestiSouborJmeno
{
    Cas,
    Nazev
};
// The label's file as the clerk makes it, from the label list or the label form: label `kod`
// of the window's firm written to its file in `archiv`, and the clerk told where in the file
// dialog that opens it (or that it could not be written). The file's path; empty when none
// was written.
QString ExportovatNavestiUziv(QWidget* okno, const CBoFormKontext& kontext, const QString& archiv,
                              qint16 kod, NavestiSouborJmeno jmeno = NavestiSouborJmeno::Cas);
// The label list's export: the labels `kody` (the chosen rows in the list's order) with the
// labels they name, each once, in one new UZIV_NAV file of `archiv`, the clerk told where in
// the file dialog (or that it could not be written). The progress window shows
// "Export nastavení uživatelského návěští", then the file's path, and steps once per label.
// The file's path; empty when none was written.
QString ExportovatNavestiSeznamu(QWidget* okno, const CBoFormKontext& kontext,
                                 const QString& archiv, const std::vector<qint16>& kody,
                                 CDaoProgress& prubeh);
// The clerk's assignment of a label read from a file, in dialog 12017 over `okno`, against the
// labels of the firm `import` reads for; a new label's name may be neither the firm's nor one
// `import` stores. With `ptatSePrepsani` a label put to the firm's label of its own name asks
// whether it is rewritten (the label form's import rewrites only its own label and does not ask).
CBoNavestiUzivImport::Volba VolbaNavestiUziv(QWidget* okno, const CBoNavestiUzivImport& import,
                                             bool ptatSePrepsani = true);
// The labels of the UZIV_NAV file `cesta` taken into the window's firm in one transaction, the
// questions and messages shown over `okno`; with `prepsat` a matched label's note and filter
// are replaced. A faulty line ends the reading and is named in the log beside the file; the
// labels before it are taken. The number of labels added.
int ImportovatNavestiUziv(QWidget* okno, const CBoFormKontext& kontext, const QString& cesta,
                          bool prepsat);
// The label form's import of `cesta` into the window's firm, read and checked as above, with the
// label `otevrene` open in the form (0 for a label not stored yet): new labels are added, the
// form's label takes the file's note and filter when it is the file's last label, and the
// firm's other labels stay as they are. The code of the file's last label as stored, for the
// form to show; none when nothing was taken.
std::optional<qint16> ImportovatNavestiFormulare(QWidget* okno, const CBoFormKontext& kontext,
                                                 const QString& cesta, qint16 otevrene);
// The question before an import: Ok with the "overwrite filters" box, or none when cancelled.
std::optional<bool> VolbaPrepsatNavesti(QWidget* okno);
