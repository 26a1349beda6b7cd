#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "app/ZulFirmaStav.h"
#include "common/VetaPole.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoProgress.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "db/CiselnikRows.h"
#include "db/UcetniRows.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKDivizeStredWiz.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/KontrolaKody.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/CodePage.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "views/SeznamImport.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <limits>
#include <map>
#include <stdexcept>

namespace {

constexpr int kImportFirmyPocetPoli = 15474;
constexpr int kImportFirmyNelze = 61697;
constexpr int kImportFirmyDatumSvatku = 47142;
constexpr int kImportFirmyNeulozeno = 47144;
constexpr int kImportFirmyTitul = 6219;
constexpr int kImportFirmyRadka3 = 5360;
constexpr int kImportFirmyRadka1 = 5361;
constexpr int kImportFirmyRadka = 5362;
constexpr int kImportFirmyZrusen = 48296;

// What the progress window says of a record: the fields that name it.
QString importFirmyPopis(int id, const CAoVeta& veta)
{
    const auto text = [](int zprava, const QStringList& pole) {
        QString vysledek = platform::tr(zprava);
        for (const QString& p : pole)
            if (const qsizetype misto = vysledek.indexOf(QStringLiteral("%s")); misto >= 0)
                vysledek.replace(misto, 2, p);
        return vysledek;
    };
    if (id == 100 && veta.size() >= 7)
        return text(kImportFirmyRadka3, {veta[2], veta[3], veta[6]});
    if ((id == 101 || id == 102 || (id >= 105 && id <= 107)) && veta.size() >= 3)
        return text(kImportFirmyRadka1, {veta[2]});
    if (id == 103 && veta.size() >= 16)
        return text(kImportFirmyRadka1, {veta[15]});
    if (id == 104 && veta.size() >= 14)
        return text(kImportFirmyRadka1, {veta[13]});
    return text(kImportFirmyRadka, {veta.value(0)});
}

// A record the import passes over as its rule says, without a log line.
constexpr int kImportFirmyPreskocena = -1;

// The field count of each firm record. An organisation and an account entry need only their
// first fields (100 may lack its last, 104 its last four text lines); whatever another
// system writes after them is not read.
bool importFirmyPocetOk(int id, qsizetype pocet, qsizetype& rozdil)
{
    constexpr int kBezKonce = std::numeric_limits<int>::max();
    static const QMap<int, std::pair<int, int>> rozsahy{
        {100, {22, kBezKonce}}, {101, {9, 9}}, {102, {9, 9}}, {103, {20, 20}},
        {104, {24, kBezKonce}}, {105, {8, 8}}, {106, {8, 8}}, {107, {7, 7}}};
    const auto [od, do_] = rozsahy.value(id, {0, 0});
    rozdil = pocet < od ? pocet - od : (pocet > do_ ? pocet - do_ : 0);
    return rozdil == 0;
}

// The holiday of a record 106: day, month and year (0 for the year in use); none when a part
// is 0 or the date does not exist.
std::optional<COleDateTime> importFirmySvatek(const CAoVeta& veta, int rokVUziti)
{
    const int den = veta.value(3).toInt();
    const int mesic = veta.value(4).toInt();
    int rok = veta.value(5).toInt();
    if (rok == 0)
        rok = rokVUziti;
    const QDate datum(rok, mesic, den);
    if (den == 0 || mesic == 0 || !datum.isValid())
        return std::nullopt;
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

// A loaded and checked form controller: its results in the log; stored when `ulozit` and the
// check passed. 0, or the first error.
template <class Wiz> int importFirmyUlozit(Wiz& wiz, int kod, CAoImportLog* log, bool ulozit)
{
    if (log && wiz.WriteLog(kod, *log, {}) != 0)
        return kKodBezZpravy;
    if (IsKodChyba(kod))
        return kod;
    return ulozit && wiz.Save(1) != 0 ? kImportFirmyNeulozeno : 0;
}

// A form controller run without a window, in the document's context: loaded from the record
// and checked.
template <class Wiz>
int importFirmyFormular(const CAoVeta& veta, CAoImportLog* log, bool ulozit,
                        const CBoFormKontext& kontext)
{
    Wiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext));
    wiz.LoadFromVeta(veta);
    return importFirmyUlozit(wiz, wiz.Validate(1), log, ulozit);
}

// The side and parts that tell one account entry from another.
QString importFirmyKlicUctu(quint8 druh, const QString& skup, const QString& synt,
                            const QString& anal)
{
    return QString::number(druh) + u'|' + skup + u'|' + synt + u'|' + anal;
}

// The last entry of the chart, in code order, whose account text is the one given; 0 for none.
qint32 importFirmyUcetPodleTextu(const CDaoUcty& ucty, const QString& text)
{
    qint32 nalezeny = 0;
    for (const auto& [kod, ucet] : ucty)
        if (!text.isEmpty() && ucet.FormatUcet() == text)
            nalezeny = kod;
    return nalezeny;
}

// The entry of the chart whose synthetic and analytic parts are the ones given; 0 for none.
qint32 importFirmyUcet(const CDaoUcty& ucty, const QString& synt, const QString& anal)
{
    for (const auto& [kod, ucet] : ucty)
        if (ucet.ucet_synt == synt && ucet.ucet_anal == anal)
            return kod;
    return 0;
}

} // namespace

// The chart of accounts while one firm file is read: the entries as stored (with those the
// file added) and the keys of every entry, so that an equal one is not added twice.
struct CZulpasImportFirmyStav
{
    bool nacteno = false;
    CDaoUcty md;
    CDaoUcty dal;
    QSet<QString> klice;
    // The component codes this file's definitions took.
    QSet<quint16> kody;
    // The definitions this file wrote, by code, and their codes by mnemonic code: the
    // assignments after them find them as the catalogue will hold them.
    std::map<quint16, CDaoPopisSlozkaHodnoty> definice;
    QHash<QString, quint16> mnema;
};

bool CZulpas40Doc::IsFirmaVetaPocetOk(int id, qsizetype pocet, qsizetype& rozdil)
{
    return importFirmyPocetOk(id, pocet, rozdil);
}

int CZulpas40Doc::ApplyFirmaVeta(int id, const CAoVeta& veta, CAoImportLog* log, bool ulozit)
{
    CZulpasImportFirmyStav stav;
    return ApplyFirmaVeta(id, veta, log, ulozit, stav);
}

int CZulpas40Doc::ApplyFirmaVeta(int id, const CAoVeta& veta, CAoImportLog* log, bool ulozit,
                                 CZulpasImportFirmyStav& stav)
{
    const qint32 firma = m_kontext.GetFirmaId();
    switch (id) {
    case 100: {
        const quint8 druh = ParseByte(veta.value(2), 0);
        // The firm's own record and its offices come from the firm's own forms.
        if (druh == 1 || druh == 3 || druh == 4 || druh == 10)
            return kImportFirmyPreskocena;
        if (DataCast<CDaoZulpasDataFirma>(m_data.get())
                ->FindOrganizaceByIco(firma, druh, veta.value(7), veta.value(4), veta.value(3),
                                      veta.value(8)) != 0)
            return kImportFirmyPreskocena;
        CBoKOrgdataWiz organizace(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        organizace.LoadFromVeta(druh, veta, 7);
        return importFirmyUlozit(organizace, organizace.ValidateAll(1), log, ulozit);
    }
    case 101:
        return importFirmyFormular<CBoKUtvarWiz>(veta, log, ulozit, GetKontext());
    case 102:
        return importFirmyFormular<CBoKStrcinzakWiz>(veta, log, ulozit, GetKontext());
    case 107:
        return importFirmyFormular<CBoKDivizeStredWiz>(veta, log, ulozit, GetKontext());
    case 106: {
        const std::optional<COleDateTime> datum =
            importFirmySvatek(veta, m_stav->GetAktualni().rok);
        if (!datum)
            return kImportFirmyDatumSvatku;
        if (ulozit) {
            // The date's row is replaced, so a repeated file leaves one row.
            DataCast<CDaoZulpasDataFirma>(m_data.get())->DeleteSvatek(firma, *datum);
            if (veta.value(7).toInt() == 0)
                DataCast<CDaoZulpasDataFirma>(m_data.get())
                    ->InsertSvatek(firma, {*datum, ParseByte(veta.value(6), 0)});
        }
        return 0;
    }
    case 104: {
        // The firm's chart as stored now, with the entries this file added before.
        const quint8 druh = veta.value(2).startsWith(u'D') ? 2 : 1;
        if (!stav.nacteno) {
            DataCast<CDaoZulpasDataMedia>(m_data.get())->LoadUcetniOsnova(firma, stav.md, stav.dal);
            for (const CDaoUcty* ucty : {&stav.md, &stav.dal})
                for (const auto& [kod, ucet] : *ucty)
                    stav.klice.insert(importFirmyKlicUctu(ucty == &stav.dal ? 2 : 1, ucet.ucet_skup,
                                                          ucet.ucet_synt, ucet.ucet_anal));
            stav.nacteno = true;
        }
        // An entry the chart has already is not added again, so a repeated file adds nothing.
        const QString klic =
            importFirmyKlicUctu(druh, veta.value(10), veta.value(11), veta.value(12));
        if (stav.klice.contains(klic))
            return kImportFirmyPreskocena;
        stav.klice.insert(klic);
        if (!ulozit)
            return 0;
        quint16 infow = 0;
        for (int bit = 0; bit < 7; ++bit)
            if (veta.value(3 + bit) == u"1")
                infow |= quint16(1u << bit);
        QString text;
        for (const int pole : {13, 24, 25, 26, 27})
            text += veta.value(pole) + u'\n';
        DataCast<CDaoZulpasDataMedia>(m_data.get())
            ->InsertUcet(firma, druh, 0, infow, veta.value(10), veta.value(11), veta.value(12),
                         text, ParseWord(veta.value(14), 0), ParseByte(veta.value(15), 0),
                         ParseByte(veta.value(16), 0), ParseByte(veta.value(17), 0), veta.value(18),
                         veta.value(20), veta.value(22), veta.value(19), veta.value(21),
                         veta.value(23));
        // The assignments after it find the new entry.
        stav.md.clear();
        stav.dal.clear();
        DataCast<CDaoZulpasDataMedia>(m_data.get())->LoadUcetniOsnova(firma, stav.md, stav.dal);
        return 0;
    }
    case 105: {
        const CBoSlozkyStav& slozky = m_stav->GetSlozkyStav();
        quint16 kod = ParseWord(veta.value(2), 0);
        if (const auto it = stav.mnema.constFind(veta.value(3));
            !veta.value(3).isEmpty() && it != stav.mnema.constEnd())
            kod = it.value();
        else if (const quint16 podleMnemo = slozky.FindKodByMnemo(veta.value(3)); podleMnemo != 0)
            kod = podleMnemo;
        if (!ulozit)
            return 0;
        // A definition of this file stands for the catalogue's.
        CAoPopisSlozka popis;
        const auto zeSouboru = stav.definice.find(kod);
        if (zeSouboru != stav.definice.end()) {
            popis.informace = zeSouboru->second.informace;
            popis.dat_ucet_kod = zeSouboru->second.dat_ucet_kod;
            popis.dal_ucet_kod = zeSouboru->second.dal_ucet_kod;
        } else if (!slozky.FindPopis(kod, popis)) {
            return 0;
        }
        if (stav.md.empty() && stav.dal.empty())
            DataCast<CDaoZulpasDataMedia>(m_data.get())->LoadUcetniOsnova(firma, stav.md, stav.dal);
        // A found account replaces the stored one only for a component whose accounts may be
        // chosen; one not found clears it.
        const auto ucet = [&](qint32 ulozeny, qint32 nalezeny) {
            if (nalezeny == 0)
                return 0;
            return (popis.informace & 0x08) ? nalezeny : ulozeny;
        };
        const qint32 md =
            ucet(popis.dat_ucet_kod, importFirmyUcet(stav.md, veta.value(4), veta.value(5)));
        const qint32 dal =
            ucet(popis.dal_ucet_kod, importFirmyUcet(stav.dal, veta.value(6), veta.value(7)));
        CDaoSqlText zmena("UPDATE [POPIS_SLOZKA_H] SET [dat_ucet_kod] = "_sql);
        zmena.appendValue(md);
        zmena += ", [dal_ucet_kod] = ";
        zmena.appendValue(dal);
        zmena += " WHERE [firma_id] = ";
        zmena.appendValue(firma);
        zmena += " AND [psloz_kod] = ";
        zmena.appendValue(int(kod));
        DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetDatabase().Execute(zmena);
        if (zeSouboru != stav.definice.end()) {
            zeSouboru->second.dat_ucet_kod = md;
            zeSouboru->second.dal_ucet_kod = dal;
        }
        return 0;
    }
    case 103: {
        const CBoSlozkyStav& slozky = m_stav->GetSlozkyStav();
        CAoPopisSlozka popis;
        const auto obsazeny = [&](quint16 kod) {
            return slozky.FindPopis(kod, popis) || stav.kody.contains(kod);
        };
        quint16 kod = ParseWord(veta.value(2), 0);
        // A code of the user's own decade goes to the first free code of that decade.
        // The definition of that decade that bears the record's name already is the one the
        // record changes, so that a repeated file adds no second one.
        if (const int dekada = veta.value(3).toInt(); dekada != 0) {
            const int zacatek = (kod / 1000) * 1000 + ((kod / 100) % 10) * 100 + dekada * 10;
            kod = 0;
            CAoPopisSlozkaText text;
            for (int k = zacatek; k <= zacatek + 9 && kod == 0; ++k)
                if (slozky.FindText(quint16(k), text) && text.nazev == veta.value(15) &&
                    text.mnemo == veta.value(4))
                    kod = quint16(k);
            for (int k = zacatek; k <= zacatek + 9 && kod == 0; ++k)
                if (!obsazeny(quint16(k)))
                    kod = quint16(k);
            if (kod == 0)
                return kImportFirmyPreskocena;
        }
        stav.kody.insert(kod);
        if (!ulozit)
            return 0;
        if (!stav.nacteno && stav.md.empty() && stav.dal.empty())
            DataCast<CDaoZulpasDataMedia>(m_data.get())->LoadUcetniOsnova(firma, stav.md, stav.dal);
        CDaoPopisSlozkaHodnoty hodnoty;
        hodnoty.vypocet = ParseByte(veta.value(5), 0);
        hodnoty.danzapocet = quint8(ParseByte(veta.value(6), 0) & 0x07);
        for (const auto& [pole, bit] : {std::pair{7, 0x08}, {8, 0x10}, {9, 0x20}, {10, 0x40}})
            if (veta.value(pole) == u"1")
                hodnoty.danzapocet |= quint8(bit);
        hodnoty.sazbaproc = qint16(ParseLong(veta.value(11), 0));
        hodnoty.informace =
            quint16((veta.value(12) == u"1" ? 0x80 : 0) | (ParseWord(veta.value(13), 0) & 0x03) |
                    slozky.GetDefaultInformace(kod));
        hodnoty.infsumace = CBoSlozkyStav::GetDefaultInfSumaceZaklad(kod);
        hodnoty.infkategor = CBoSlozkyStav::GetDefaultInfKategor(kod);
        hodnoty.dat_ucet_kod = importFirmyUcetPodleTextu(stav.md, veta.value(18));
        hodnoty.dal_ucet_kod = importFirmyUcetPodleTextu(stav.dal, veta.value(19));
        CDaoPopisSlozkaTexty texty;
        texty.mnemo = veta.value(4);
        texty.nazev = veta.value(15);
        texty.zkratka = veta.value(16);
        texty.zkrklav = veta.value(17).isEmpty() ? QChar() : veta.value(17).at(0);
        if (slozky.FindPopis(kod, popis) || stav.definice.contains(kod))
            DataCast<CDaoZulpasDataFirma>(m_data.get())
                ->UpdatePopisSlozka(firma, kod, hodnoty, texty);
        else
            DataCast<CDaoZulpasDataFirma>(m_data.get())
                ->InsertPopisSlozka(firma, kod, hodnoty, texty);
        stav.definice[kod] = hodnoty;
        if (!texty.mnemo.isEmpty())
            stav.mnema.insert(texty.mnemo, kod);
        return 0;
    }
    default:
        return 15475;
    }
}

std::optional<QStringList>
CZulpas40Doc::OtevritImportSoubor(const QString& cesta, std::optional<platform::PrivateFile>& log)
{
    std::optional<QString> text = OtevritImportText(cesta, log);
    if (!text)
        return std::nullopt;
    return text->split(u'\n');
}

std::optional<QString> CZulpas40Doc::OtevritImportText(const QString& cesta,
                                                       std::optional<platform::PrivateFile>& log)
{
    const auto nelze = [this](const QString& soubor) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(
                0, {platform::FileMessageText(soubor, platform::tr(kImportFirmyNelze))});
        return std::nullopt;
    };
    QFile vstup(cesta);
    if (!vstup.open(QIODevice::ReadOnly))
        return nelze(cesta);
    // The log names the records it refused: their personal data stay their owner's.
    log.emplace(LogCesta(cesta));
    // Never over the input itself (a file chosen with the extension ".log").
    if (platform::IsSameFile(cesta, log->GetPath()) || !log->Open())
        return nelze(log->GetPath());
    return platform::decode(vstup.readAll(), platform::CodePage::Windows1250);
}

void CZulpas40Doc::ImportFirmaFile(const QString& cesta)
{
    std::optional<platform::PrivateFile> logSoubor;
    const std::optional<QStringList> nactene = OtevritImportSoubor(cesta, logSoubor);
    if (!nactene)
        return;
    const QStringList& radky = *nactene;
    // A file the program wrote itself escapes its texts; one of another system does not.
    const bool escape = !radky.isEmpty() && JeSouborZulpas(radky.front());
    const QString logCesta = logSoubor->GetPath();
    CAoImportLog log(&*logSoubor);
    CZulpasImportFirmyStav stav;
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // A firm file may carry employees too: theirs are the employee import's checks and
    // handlers.
    ZacitImportPracovniku();

    // Every record is checked before anything is stored; the refused ones are logged with
    // their line and left out.
    struct Prijata
    {
        int id;
        CAoVeta veta;
        QString radek;
    };
    std::vector<Prijata> prijate;
    bool problem = false;
    const auto zapsat = [&](int kod, const QString& radek, const QString& argument = {}) {
        if (kod == 0)
            return;
        WriteImportLog(kod, radek, log, argument);
        problem = true;
    };
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->Create(kImportFirmyTitul, m_stav->GetFirmaNazev());
    progress->SetMessage(QStringLiteral("Import dat firmy..."));
    progress->SetRange(0, int(radky.size()));
    zruseni.SetKroku(int(radky.size()));
    progress->BeginWaitCursor();
    for (QString radek : radky) {
        progress->StepIt();
        if (zruseni.PoKroku())
            break;
        if (radek.endsWith(u'\r'))
            radek.chop(1);
        const CAoVeta veta = RozdelitVetuVymeny(radek, escape);
        if (veta.size() < 2)
            continue;
        const int id = int(ParseRecordId(veta.value(0)));
        progress->SetMessage(importFirmyPopis(id, veta));
        if (id < 100 || id > 107) {
            if (PrijmoutVetu(veta, radek, log))
                prijate.push_back({id, veta, radek});
            continue;
        }
        qsizetype rozdil = 0;
        if (!importFirmyPocetOk(id, veta.size(), rozdil)) {
            zapsat(kImportFirmyPocetPoli, radek, QString::number(rozdil));
            continue;
        }
        const int kod = ApplyFirmaVeta(id, veta, &log, false, stav);
        if (kod == kImportFirmyPreskocena)
            continue;
        if (kod == 0) {
            log.WriteOk(radek);
            prijate.push_back({id, veta, radek});
        } else if (kod == kKodBezZpravy) {
            // The form wrote its results; the line follows them.
            log.WriteChyba(radek);
            problem = true;
        } else {
            zapsat(kod, radek);
        }
    }

    // Then applied in one transaction, in the file's order: a record that fails to be stored
    // leaves the firm as it was. An employee's records see the firm's records before them.
    // The clerk may stop it there too: between two records, before its commit.
    bool ulozeno = !zruseni.Zruseno();
    stav = {};
    std::map<QString, QString> mapa;
    try {
        CDaoTransScopeGuard zapis(DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope());
        for (Prijata& p : prijate) {
            if (!ulozeno || zruseni.PoKroku()) {
                ulozeno = false;
                break;
            }
            if (p.id < 100 || p.id > 107) {
                // The employee's handlers log their results themselves.
                ImportVeta(mapa, p.radek, p.veta, log);
                stroj.GetVarovani().clear();
                stroj.GetVarovani2().clear();
                continue;
            }
            // A record equal to one stored before it in this file is passed over.
            const int kod = ApplyFirmaVeta(p.id, p.veta, nullptr, true, stav);
            if (kod != 0 && kod != kImportFirmyPreskocena) {
                zapsat(kImportFirmyNeulozeno, p.radek);
                ulozeno = false;
                break;
            }
        }
        if (ulozeno) {
            // A new employee whose steps the file left unfinished is named in the log.
            HlasitPrerusenehoPracovnika(log);
            if (!ZavritImportPracovnika()) {
                ulozeno = false;
                zapsat(kImportFirmyNeulozeno, QString());
            }
        }
        if (ulozeno)
            zapis.Commit();
    } catch (const std::exception&) {
        ulozeno = false;
        zapsat(kImportFirmyNeulozeno, QString());
    }
    if (!ulozeno)
        stroj.ResetPracovnik();
    if (zruseni.Zruseno()) {
        // The clerk's own stop: he is told that, not sent to the log for its refusals.
        log.WriteChyba(platform::tr(kImportFirmyZrusen));
        problem = false;
        m_importChyba = 0;
    }
    progress->EndWaitCursor();
    progress.reset();
    logSoubor->Commit();
    if (problem)
        m_importChyba = 1;
    // The firm import offers no recomputation of the employees; the firm's lists in memory
    // follow what is stored now.
    m_importKmen = 0;
    DokoncitImportPracovniku(ulozeno, logCesta);
    if (zruseni.Zruseno() && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {platform::tr(kImportFirmyZrusen)});
}

bool CZulpas40Doc::MuzeImportovat(bool dialog, int prikaz)
{
    if (!dialog || m_kontext.GetFirmaId() == 0 || m_appStav.IsStepMode())
        return false;
    // Checked when the command runs, not only when the menu was drawn.
    if (!OveritPrikaz(prikaz))
        return false;
    return !m_stav->GetMzdyStrojRef().IsOtevren() || m_appStav.CanLeaveView();
}

int CZulpas40Doc::OnImportFirma(QWidget* hlavni)
{
    if (!MuzeImportovat(bool(m_importFirmyDialog), kPrikazImportFirmy))
        return 0;
    const std::optional<QString> soubor =
        m_importFirmyDialog(GetArchivSlozka(), KrokArchivace(hlavni));
    if (soubor)
        ImportFirmaFile(*soubor);
    else
        // Closed otherwise than with Finish: the firm is read again, as after the other imports.
        ReloadFirma();
    UpdateAllViews();
    return soubor ? 1 : 0;
}
