#include "views/NavestiUzivSoubor.h"

#include "common/VetaPole.h"
#include "db/CDaoFiltryNavestiCil.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CBoKNavestiUzivWiz.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "ui/AskWarning.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasProgDlg.h"
#include "views/CBoKUsestavaWiz.h"
#include "views/CUiImportUzivNavDlg.h"
#include "views/UzivCiselnikSoubor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QMessageBox>
#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int kNavPoleNavesti = 4;
constexpr int kNavPoleFiltru = 12;
constexpr int kNavChybaPocet = 15474;
constexpr int kNavChybaTyp = 15475;
constexpr int kTextImportuje = 5859;

// The label's own filter items, references as items.
class FiltrSber : public CDaoFiltryNavestiCil
{
public:
    void AddPolozka(const CDaoFiltrNavestiPolozka& polozka) override { polozky.push_back(polozka); }
    CDaoFiltryNavestiCil& GetVnorene(quint8) override { return *this; }
    std::vector<CDaoFiltrNavestiPolozka> polozky;
};

// A note is one field of one line: its line breaks are dropped, the lines joined as they stand.
// The separator and the backslash keep their escapes, so that the import reads the field whole
// and as it was.
QString PoznamkaVety(QString poznamka)
{
    poznamka.remove(u'\r');
    poznamka.remove(u'\n');
    return EscapeVetaPole(poznamka);
}

QString NazevNavesti(CDaoZulpasDataFirma& data, qint32 firma, qint16 kod)
{
    QString nazev;
    data.ReadNavestiUziv(firma, kod, &nazev, nullptr);
    return nazev;
}

} // namespace

QString NavestiSouborCesta(const QString& archiv, const QDateTime& cas)
{
    QString slozka = archiv;
    if (!slozka.endsWith(u'/') && !slozka.endsWith(u'\\'))
        slozka += u'/';
    return slozka +
           QStringLiteral("UZIV_NAV_%1.TXT").arg(cas.toString(QStringLiteral("yyyyMMddHHmmss")));
}

CBoNavestiExport::CBoNavestiExport(CDaoZulpasDataFirma& data, qint32 firma)
    : m_data(data), m_firma(firma)
{
}

void CBoNavestiExport::AddNavesti(qint16 kod, quint8 uroven)
{
    // References that close a cycle (labels no filter form checked) end at the label met
    // again on the way down.
    if (std::find(m_cesta.begin(), m_cesta.end(), kod) != m_cesta.end())
        return;
    Navesti navesti;
    FiltrSber filtr;
    // A reference to a label no longer there is written as a label without a name and items,
    // so that reading the file back tells the clerk of it.
    if (m_data.ReadNavestiUziv(m_firma, kod, &navesti.nazev, &navesti.poznamka) != 0)
        m_data.LoadNavestiFiltr(kod, m_firma, filtr, true);
    m_filtry[kod] = filtr.polozky;
    m_urovne[uroven][kod] = navesti;
    m_cesta.push_back(kod);
    for (const CDaoFiltrNavestiPolozka& p : filtr.polozky)
        if (p.IsOdkaz())
            AddNavesti(p.kod_polozky, quint8(uroven + 1));
    m_cesta.pop_back();
}

QString CBoNavestiExport::BuildText(std::set<qint16>* zapsane, CDaoProgress* prubeh)
{
    QString text;
    // The deepest labels first: every label stands before the labels that refer to it, at the
    // deepest level at which it is met.
    for (auto uroven = m_urovne.rbegin(); uroven != m_urovne.rend(); ++uroven) {
        for (const auto& [kod, navesti] : uroven->second) {
            const auto filtr = m_filtry.find(kod);
            if (filtr == m_filtry.end())
                continue;
            const std::vector<CDaoFiltrNavestiPolozka> polozky = filtr->second;
            m_filtry.erase(filtr);
            if (zapsane && !zapsane->insert(kod).second)
                continue;
            text += QStringLiteral("@%1||%2|%3|\r\n")
                        .arg(kod >= CDaoZulpasDataFirma::kPrvniNavesti ? kVetaNavesti
                                                                       : kVetaNavestiDolni)
                        .arg(EscapeVetaPole(navesti.nazev), PoznamkaVety(navesti.poznamka));
            for (const CDaoFiltrNavestiPolozka& p : polozky)
                text += FormatFiltrVeta(p);
        }
        if (prubeh)
            prubeh->StepIt();
    }
    return text;
}

QString CBoNavestiExport::FormatFiltrVeta(const CDaoFiltrNavestiPolozka& p) const
{
    const QString polozka = p.IsOdkaz()
                                ? EscapeVetaPole(NazevNavesti(m_data, m_firma, p.kod_polozky))
                                : QString::number(p.kod_polozky);
    return QStringLiteral("@%1||%2|%3|%4|%5|%6|%7|%8|%9|")
               .arg(kVetaNavestiFiltr)
               .arg(p.poradi)
               .arg(p.typ_filtru)
               .arg(p.druh)
               .arg(p.kategorie)
               .arg(p.typ_vyberu)
               .arg(p.sazba_pr)
               .arg(p.zapocty)
               .arg(polozka) +
           QStringLiteral("%1|%2|\r\n").arg(p.kod_begin).arg(p.kod_end);
}

QString FormatNavestiExport(CDaoZulpasDataFirma& data, qint32 firma,
                            const std::vector<qint16>& kody, const std::function<void()>& poNavesti)
{
    // One builder for each label, one set of the labels written for the whole file.
    QString text;
    std::set<qint16> zapsane;
    for (const qint16 kod : kody) {
        CBoNavestiExport export_(data, firma);
        export_.AddNavesti(kod, 0);
        text += export_.BuildText(&zapsane);
        if (poNavesti)
            poNavesti();
    }
    return text;
}

void CBoNavestiUzivImport::Zkontrolovat(int cislo, const QStringList& pole,
                                        SeznamImportRadek& radek)
{
    int ocekavano = 0;
    if (cislo == kVetaNavesti || cislo == kVetaNavestiDolni)
        ocekavano = kNavPoleNavesti;
    else if (cislo == kVetaNavestiFiltr)
        ocekavano = kNavPoleFiltru;
    if (ocekavano == 0) {
        radek.kod = kNavChybaTyp;
        return;
    }
    if (pole.size() != ocekavano) {
        radek.kod = kNavChybaPocet;
        radek.argument = int(pole.size()) - ocekavano;
        return;
    }
    // A label without a name could be neither found nor exported again: refused, as the
    // label's form refuses it.
    if (ocekavano == kNavPoleNavesti && pole.at(2).trimmed().isEmpty()) {
        radek.kod = CBoKNavestiUzivWiz::kChybaNazev;
        return;
    }
    radek.text = platform::tr(kTextImportuje).replace(QStringLiteral("%s"), pole.at(2));
}

void CBoNavestiUzivImport::Pouzit(int cislo, const QStringList& pole)
{
    if (!m_zeptano) {
        m_zeptano = true;
        m_automaticky = m_otazka && m_otazka();
    }
    if (cislo != kVetaNavestiFiltr) {
        NavestiImport navesti;
        navesti.nazev = pole.at(2);
        navesti.poznamka = pole.at(3);
        navesti.dolni = cislo == kVetaNavestiDolni;
        if (!m_automaticky && m_volba) {
            if (!m_existujici) {
                m_existujici.emplace();
                if (CDaoZulpasDataFirma* data = m_kontext.GetCasovyStav()
                                                    ? m_kontext.GetData<CDaoZulpasDataFirma>()
                                                    : nullptr)
                    data->LoadNavestiUzivMap(*m_existujici, m_kontext.GetFirmaId());
            }
            const qint16 nalezeny =
                CDaoZulpasDataFirma::FindNavestiInMap(*m_existujici, navesti.nazev);
            navesti.prirazeni = m_volba(navesti, nalezeny);
        }
        m_navesti.push_back(navesti);
        return;
    }
    // A filter item before any label has no label to join.
    if (m_navesti.empty())
        return;
    NavestiImport::Filtr filtr;
    CDaoFiltrNavestiPolozka& p = filtr.polozka;
    p.poradi = ParseByte(pole.at(2), 0);
    p.typ_filtru = ParseByte(pole.at(3), 0);
    p.druh = ParseByte(pole.at(4), 0);
    p.kategorie = ParseByte(pole.at(5), 0);
    p.typ_vyberu = qint16(ParseWord(pole.at(6), 0));
    p.sazba_pr = ParseLong(pole.at(7), 0);
    p.zapocty = ParseLong(pole.at(8), 0);
    if (p.IsOdkaz())
        filtr.odkaz = pole.at(9);
    else
        p.kod_polozky = qint16(ParseWord(pole.at(9), 0));
    p.kod_begin = qint16(ParseWord(pole.at(10), 0));
    p.kod_end = qint16(ParseWord(pole.at(11), 0));
    // An item goes before the first item of its type whose order number is not below its own,
    // and the later items of the type move one up: two lines of one order number are stored
    // as two items, never as two rows under one number.
    std::vector<NavestiImport::Filtr>& filtry = m_navesti.back().filtry;
    auto misto = std::find_if(filtry.begin(), filtry.end(), [&p](const NavestiImport::Filtr& f) {
        return f.polozka.typ_filtru == p.typ_filtru && f.polozka.poradi >= p.poradi;
    });
    misto = filtry.insert(misto, filtr);
    for (++misto; misto != filtry.end(); ++misto)
        if (misto->polozka.typ_filtru == p.typ_filtru)
            misto->polozka.poradi = quint8(misto->polozka.poradi + 1);
}

QString CBoNavestiUzivImport::GetCilovyNazev(const QString& nazev) const
{
    for (const NavestiImport& n : m_navesti)
        if (n.nazev == nazev && n.prirazeni)
            return n.prirazeni->nazev;
    return nazev;
}

int CBoNavestiUzivImport::Ulozit(CDaoZulpasDataFirma& data, qint32 firma, bool prepsat,
                                 const std::function<bool(const QString&)>& potvrditPrepsani)
{
    std::map<QString, qint16> kody;
    return ulozit(
        data, firma,
        [&](const NavestiImport& n, qint16) {
            return n.prirazeni ? n.prirazeni->prepsat
                               : prepsat && (!m_automaticky || !potvrditPrepsani ||
                                             potvrditPrepsani(n.nazev));
        },
        kody);
}

qint16 CBoNavestiUzivImport::UlozitDoFormulare(CDaoZulpasDataFirma& data, qint32 firma,
                                               qint16 otevrene)
{
    if (m_navesti.empty())
        return 0;
    const NavestiImport* posledni = &m_navesti.back();
    std::map<QString, qint16> kody;
    ulozit(
        data, firma,
        [&](const NavestiImport& n, qint16 existujici) {
            return otevrene != 0 && &n == posledni && existujici == otevrene;
        },
        kody);
    const auto it = kody.find(posledni->nazev);
    return it != kody.end() ? it->second : 0;
}

int CBoNavestiUzivImport::ulozit(CDaoZulpasDataFirma& data, qint32 firma, const Prepsat& prepsat,
                                 std::map<QString, qint16>& kody)
{
    int pridane = 0;
    m_odmitnute.clear();
    // `kody`: the code each name took in this run, for the references by name.
    std::vector<std::pair<qint16, const NavestiImport*>> zapsat;
    std::set<QString> nove;
    for (const NavestiImport& n : m_navesti) {
        if (n.nazev.isEmpty())
            continue;
        if (kody.contains(n.nazev)) {
            // A second new label of a name this run has just added would be a second label
            // of one name: refused, and the clerk told.
            if (nove.contains(n.nazev) && (!n.prirazeni || n.prirazeni->kod == 0))
                m_odmitnute.push_back(n.nazev);
            continue;
        }
        // An assigned label goes where the clerk put it; the others by their names.
        const qint16 existujici =
            n.prirazeni ? n.prirazeni->kod : data.FindNavestiUziv(firma, n.nazev);
        const QString nazev = n.prirazeni ? n.prirazeni->nazev : n.nazev;
        const QString poznamka = n.prirazeni ? n.prirazeni->poznamka : n.poznamka;
        if (existujici != 0) {
            kody[n.nazev] = existujici;
            if (!prepsat(n, existujici))
                continue;
            data.UpdateNavestiUziv(firma, existujici, nazev, poznamka);
            FiltrSber stary;
            data.LoadNavestiFiltr(existujici, firma, stary, true);
            for (const CDaoFiltrNavestiPolozka& p : stary.polozky)
                data.DeleteNavestiFiltr(firma, p);
            zapsat.emplace_back(existujici, &n);
            continue;
        }
        const qint16 novy = data.InsertNavestiUziv(firma, nazev, poznamka, n.dolni);
        if (novy == 0)
            continue;
        kody[n.nazev] = novy;
        nove.insert(n.nazev);
        zapsat.emplace_back(novy, &n);
        ++pridane;
    }
    for (const auto& [kod, navesti] : zapsat) {
        for (const NavestiImport::Filtr& f : navesti->filtry) {
            CDaoFiltrNavestiPolozka p = f.polozka;
            p.kod_navesti = kod;
            if (p.IsOdkaz()) {
                const auto it = kody.find(f.odkaz);
                p.kod_polozky =
                    it != kody.end() ? it->second : data.FindNavestiUziv(firma, f.odkaz);
                // A reference to a label the firm does not have is dropped.
                if (p.kod_polozky == 0)
                    continue;
            }
            data.InsertNavestiFiltr(firma, p);
        }
    }
    return pridane;
}

namespace {

constexpr int kNavSouborNelze = 61697;
constexpr int kNavImportProblem = 15476;
// The progress window of the import: "Import dat pracovníků do firmy %s" with the firm's name,
// "Import nastavení uživatelského návěští".
constexpr int kNavPrubehTitul = 6219;
constexpr int kNavPrubehZprava = 5851;
constexpr int kNavImportNic = 16993;
constexpr int kNavExportHotovo = 5856;
constexpr int kNavExportVseHotovo = 5857;
constexpr int kNavExportZprava = 5850;
// "Export dat do firmy %s" with the firm's name.
constexpr int kNavExportTitul = 6155;
constexpr unsigned kNavIkonaInformace = 0x40;
constexpr unsigned kNavIkonaVykricnik = 0x30;
constexpr int kNavTextImport = 5852;
constexpr int kNavTextPrepsatFiltry = 5853;
constexpr int kNavOtazkaAutomaticky = 5854;
// Asked with No as the default: Enter keeps the firm's label.
constexpr int kNavOtazkaPrepsat = 10203;

void navOznamit(QWidget* okno, int textId, const QString& argument, QMessageBox::Icon ikona)
{
    QString text = platform::tr(textId);
    text.replace(QStringLiteral("%s"), argument);
    text.replace(QStringLiteral("%d"), argument);
    QMessageBox zprava(ikona, QApplication::applicationName(), text, QMessageBox::Ok, okno);
    zprava.exec();
}

// The handler's checks alone: a file is read through it once before anything is applied.
class NavestiKontrolaVet : public ISeznamImportVeta
{
public:
    explicit NavestiKontrolaVet(CBoNavestiUzivImport& import) : m_import(import) {}
    void Zkontrolovat(int cislo, const QStringList& pole, SeznamImportRadek& radek) override
    {
        m_import.Zkontrolovat(cislo, pole, radek);
    }
    void Pouzit(int, const QStringList&) override {}

private:
    CBoNavestiUzivImport& m_import;
};

// 16031 for each label of the file refused because the run had already added one of its name.
void navOznamitOdmitnute(QWidget* okno, const CBoNavestiUzivImport& import)
{
    for ([[maybe_unused]] const QString& nazev : import.GetOdmitnute())
        navOznamit(okno, CBoKNavestiUzivWiz::kChybaNazevExistuje, {}, QMessageBox::Warning);
}

bool navAnoNe(QWidget* okno, const QString& text)
{
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(), text,
                       QMessageBox::Yes | QMessageBox::No, okno);
    return otazka.exec() == QMessageBox::Yes;
}

} // namespace

QString ExportovatNavestiUziv(QWidget* okno, const CBoFormKontext& kontext, const QString& archiv,
                              qint16 kod, NavestiSouborJmeno jmeno)
{
    CDaoZulpasDataFirma& data = *kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    QString nazev;
    data.ReadNavestiUziv(firma, kod, &nazev, nullptr);
    const QString cesta = jmeno == NavestiSouborJmeno::Nazev
                              ? CBoKUsestavaWiz::ExportCesta(archiv, nazev)
                              : NavestiSouborCesta(archiv, QDateTime::currentDateTime());
    // The window over the firm stays up until the clerk has been told where the file went.
    CZulpasProgDlg prubeh(kNavExportTitul, kontext.GetCasovyStav()->GetFirmaNazev());
    prubeh.Create();
    prubeh.SetMessageId(kNavExportZprava);
    prubeh.SetStep(1);
    prubeh.BeginWaitCursor();
    CBoNavestiExport export_(data, firma);
    export_.AddNavesti(kod, 0);
    prubeh.SetRange(0, export_.GetPocetUrovni());
    prubeh.SetMessage(nazev);
    const QString text = export_.BuildText(nullptr, &prubeh);
    const bool zapsano = !archiv.isEmpty() && ZapsatKcSoubor(cesta, text);
    prubeh.EndWaitCursor();
    if (!zapsano) {
        navOznamit(okno, kNavSouborNelze, cesta, QMessageBox::Warning);
        return {};
    }
    ShowMsgFileDlgId(false, cesta,
                     jmeno == NavestiSouborJmeno::Nazev ? kNavExportHotovo : kNavExportVseHotovo,
                     kNavIkonaInformace, okno, true);
    return cesta;
}

QString ExportovatNavestiSeznamu(QWidget* okno, const CBoFormKontext& kontext,
                                 const QString& archiv, const std::vector<qint16>& kody,
                                 CDaoProgress& prubeh)
{
    CDaoZulpasDataFirma& data = *kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    const QString cesta = NavestiSouborCesta(archiv, QDateTime::currentDateTime());
    prubeh.SetMessage(platform::tr(kNavExportZprava));
    prubeh.SetRange(0, int(kody.size()));
    prubeh.SetMessage(cesta);
    const QString text = FormatNavestiExport(data, firma, kody, [&prubeh] { prubeh.StepIt(); });
    if (archiv.isEmpty() || !ZapsatKcSoubor(cesta, text)) {
        navOznamit(okno, kNavSouborNelze, cesta, QMessageBox::Warning);
        return {};
    }
    ShowMsgFileDlgId(false, cesta, kNavExportVseHotovo, kNavIkonaInformace, okno, true);
    return cesta;
}

namespace {

// One reading of a label file: the clerk's answer to the automatic assignment, asked once the
// file is found sound, and the labels read.
struct NavestiCteni
{
    explicit NavestiCteni(const CBoFormKontext& kontext)
        : import(kontext, [this] { return automaticky; })
    {
    }
    NavestiCteni(const NavestiCteni&) = delete;
    NavestiCteni& operator=(const NavestiCteni&) = delete;

    bool automaticky = false;
    CBoNavestiUzivImport import;
};

// Reads the file `cesta` into `cteni`, the questions and the progress shown over `okno`; false,
// the clerk told why, when nothing of it can be taken.
// `formular`: the label form's import, which asks nothing about rewriting and says a file
// without a label record has no label name, as its form would.
bool navNacist(QWidget* okno, const QString& cesta, NavestiCteni& cteni, bool formular)
{
    const bool ptatSePrepsani = !formular;
    CBoNavestiUzivImport& import = cteni.import;
    // The lines are read once before the clerk is asked anything, so that the question comes
    // only when a record stands before the first faulty line, if any.
    NavestiKontrolaVet kontrola(import);
    SeznamImportVysledek vysledek = ImportovatSeznam(cesta, kontrola, true);
    if (vysledek.stav != SeznamImportVysledek::kNelzeOtevrit) {
        // The clerk chooses the automatic assignment before the records are applied, so that
        // the question does not stand over the progress window.
        if (vysledek.vety > 0)
            cteni.automaticky = navAnoNe(okno, platform::tr(kNavOtazkaAutomaticky));
        import.SetVolba(VolbaNavestiUziv(okno, import, ptatSePrepsani));
        // One step per record read, each named in the window.
        CZulpasProgDlg prubeh(kNavPrubehTitul,
                              import.GetKontext().GetCasovyStav()->GetFirmaNazev());
        prubeh.Create();
        prubeh.SetMessageId(kNavPrubehZprava);
        prubeh.SetRange(0, vysledek.vety);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        vysledek = ImportovatSeznam(cesta, import, true, [&prubeh](const QString& text) {
            prubeh.SetMessage(text);
            prubeh.StepIt();
        });
        QApplication::restoreOverrideCursor();
    }
    if (vysledek.stav == SeznamImportVysledek::kNelzeOtevrit) {
        navOznamit(okno, kNavSouborNelze, vysledek.chybaCesta, QMessageBox::Warning);
        return false;
    }
    // A faulty line ends the reading, named in the log; the labels before it are taken.
    if (vysledek.stav == SeznamImportVysledek::kChybaRadku) {
        ShowMsgFileDlgId(false, vysledek.logCesta, kNavImportProblem, kNavIkonaVykricnik, okno,
                         true);
        return !import.GetNavesti().empty();
    }
    if (import.GetNavesti().empty()) {
        navOznamit(okno, formular ? CBoKNavestiUzivWiz::kChybaNazev : kNavImportNic, cesta,
                   QMessageBox::Warning);
        return false;
    }
    return true;
}

} // namespace

std::optional<qint16> ImportovatNavestiFormulare(QWidget* okno, const CBoFormKontext& kontext,
                                                 const QString& cesta, qint16 otevrene)
{
    NavestiCteni cteni(kontext);
    if (!navNacist(okno, cesta, cteni, true))
        return std::nullopt;
    qint16 posledni = 0;
    ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
        posledni = cteni.import.UlozitDoFormulare(*kontext.GetData<CDaoZulpasDataFirma>(),
                                                  kontext.GetFirmaId(), otevrene);
        return true;
    });
    navOznamitOdmitnute(okno, cteni.import);
    return posledni;
}

int ImportovatNavestiUziv(QWidget* okno, const CBoFormKontext& kontext, const QString& cesta,
                          bool prepsat)
{
    NavestiCteni cteni(kontext);
    if (!navNacist(okno, cesta, cteni, false))
        return 0;
    CBoNavestiUzivImport& import = cteni.import;
    int pridane = 0;
    ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
        pridane = import.Ulozit(*kontext.GetData<CDaoZulpasDataFirma>(), kontext.GetFirmaId(),
                                prepsat, [okno](const QString& nazev) {
                                    return AskWarning(kNavOtazkaPrepsat, nazev, okno) == 0;
                                });
        return true;
    });
    navOznamitOdmitnute(okno, import);
    return pridane;
}

CBoNavestiUzivImport::Volba VolbaNavestiUziv(QWidget* okno, const CBoNavestiUzivImport& import,
                                             bool ptatSePrepsani)
{
    return [okno, &import, ptatSePrepsani](const NavestiImport& n,
                                           qint16 nalezeny) -> std::optional<NavestiPrirazeni> {
        const CBoFormKontext& kontext = import.GetKontext();
        CDaoZulpasDataFirma* data =
            kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataFirma>() : nullptr;
        if (!data)
            return std::nullopt;
        const qint32 firma = kontext.GetFirmaId();
        std::map<qint16, CAoNavestiUziv> navesti;
        data->LoadNavestiUzivMap(navesti, firma);
        // A new label's name may be neither the firm's nor one the labels read so far go to.
        std::vector<QString> cilove;
        for (const NavestiImport& jiny : import.GetNavesti())
            cilove.push_back(import.GetCilovyNazev(jiny.nazev));
        const auto kontrola = [&](const QString& nazev) {
            return CBoKNavestiUzivWiz::CheckNavestiUziv(*data, firma, 0, nazev, &cilove);
        };
        CUiImportUzivNavDlg dialog(navesti, nalezeny, n.nazev, n.poznamka, kontrola, okno);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        NavestiPrirazeni p;
        p.kod = dialog.GetKod();
        p.nazev = dialog.GetNazev();
        p.poznamka = dialog.GetPoznamka();
        if (p.kod != 0) {
            // The label takes the name of the label it is put to; the label of its own name
            // is rewritten only when the clerk agrees.
            p.nazev = navesti.at(p.kod).nazev;
            p.prepsat = ptatSePrepsani && p.kod == nalezeny &&
                        AskWarning(kNavOtazkaPrepsat, n.nazev, okno) == 0;
        }
        return p;
    };
}

std::optional<bool> VolbaPrepsatNavesti(QWidget* okno)
{
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                       platform::tr(kNavTextImport), QMessageBox::Ok | QMessageBox::Cancel, okno);
    auto* volba = new QCheckBox(platform::tr(kNavTextPrepsatFiltry), &otazka);
    otazka.setCheckBox(volba);
    if (otazka.exec() != QMessageBox::Ok)
        return std::nullopt;
    return volba->isChecked();
}
