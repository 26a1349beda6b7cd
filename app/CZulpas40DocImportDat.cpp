#include "app/CBoLoginSluzby.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "app/ZulFirmaStav.h"
#include "common/CAoAdresa.h"
#include "common/CAoDanRok.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPerson.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CeleJmeno.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VetaPole.h"
#include "db/CDaoBlokPracovniku.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKDanpojWiz.h"
#include "forms/CBoKDuplppWiz.h"
#include "forms/CBoKMzdaWiz.h"
#include "forms/CBoKNeprMAT09Wiz.h"
#include "forms/CBoKNeprNemoc09Wiz.h"
#include "forms/CBoKNeprOCR09Wiz.h"
#include "forms/CBoKNeprWiz.h"
#include "forms/CBoKPersonWiz.h"
#include "forms/CBoKPracNepritWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKPrumvydWiz.h"
#include "forms/CBoKRodprisWiz.h"
#include "forms/CBoKSocpojWiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CBoKZdravpojWiz.h"
#include "forms/KontrolaKody.h"
#include "forms/VetaCiselnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/jobs/CBoDavkyPracovniku.h"
#include "payroll/jobs/CBoPruchodPracovniku.h"
#include "payroll/relation/PomerPodleTextu.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "views/SeznamImport.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int kImportDatPocetPoli = 15474;
constexpr int kImportDatNeznamaVeta = 15475;
constexpr int kImportDatProblem = 15476;
constexpr int kImportDatBezPracovnika = 15485;
constexpr int kImportDatBezPomeru = 15490;
constexpr int kImportDatBezProhlaseni = 47156;
constexpr int kImportDatDiteBezRc = 47157;
constexpr int kImportDatPomerPreskocen = 47158;
constexpr int kImportDatDuplicita = 15017;
constexpr int kImportDatTitul = 6219;
constexpr int kImportDatText = 5391;
constexpr int kImportDatPracovnik = 5397;
constexpr int kImportDatPrepocet = 10104;
constexpr int kImportDatMinule = 10222;
constexpr int kImportDatNezpracovano = 47146;
constexpr int kImportDatPreskocen = 47147;
constexpr int kImportDatPridano = 47148;
// The clerk stopped an import with its window's Cancel: the employees stored before stay.
constexpr int kImportDatZrusen = 48765;
// An employee the database would not store: his records of the file are not stored.
constexpr int kImportDatPracovnikNeulozen = 48400;
// What the import's close of an employee says of a new one not complete: a step of his own
// data, or of a new relation, was left pending.
constexpr int kImportDatPreruseno = 15018;
constexpr int kImportDatPrerusenPomer = 15069;

// The field count a record of the id must have: exactly `od` when `do_` equals it, at least
// `od` when `do_` is 0. Ids the import does not know have none.
struct ImportDatPocet
{
    int od;
    int do_;
};

std::optional<ImportDatPocet> importDatPocet(int id)
{
    static const QMap<int, ImportDatPocet> pocty{
        {1, {37, 37}},  {2, {18, 18}},  {3, {15, 15}},  {4, {4, 4}},    {5, {7, 0}},
        {6, {5, 0}},    {7, {13, 0}},   {8, {7, 7}},    {9, {14, 14}},  {10, {13, 13}},
        {11, {15, 15}}, {12, {11, 11}}, {13, {14, 14}}, {14, {12, 12}}, {15, {11, 11}},
        {16, {14, 14}}, {17, {35, 0}},  {18, {80, 0}},  {19, {15, 0}},  {20, {18, 0}},
        {21, {30, 0}},  {22, {10, 0}},  {23, {10, 0}},  {24, {9, 0}},   {25, {36, 36}},
        {26, {10, 10}}, {27, {13, 13}}, {28, {9, 0}},   {30, {5, 5}},   {31, {12, 12}},
        {32, {9, 9}},   {44, {10, 0}},  {45, {7, 0}},   {58, {10, 10}}, {60, {37, 37}},
        {61, {0, 0}}};
    const auto it = pocty.constFind(id);
    if (it == pocty.constEnd())
        return std::nullopt;
    return *it;
}

// The difference of the count from what the id asks, 0 when it fits.
qsizetype importDatRozdil(const ImportDatPocet& pocet, qsizetype pole)
{
    if (pole < pocet.od)
        return pole - pocet.od;
    if (pocet.do_ != 0 && pole > pocet.do_)
        return pole - pocet.do_;
    return 0;
}

// Records whose handlers this import has: the employee is built from them and its month
// filled; the others are refused with their line rather than passed over unseen.
bool importDatZpracuje(int id)
{
    switch (id) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 31:
    case 44:
    case 45:
    case 58:
    case 60:
    case 61:
        return true;
    default:
        return false;
    }
}

// Merging month states of the declaration: where both are below 2, or both 2 or 3, their or;
// where only one is 2 or 3, that one.
quint32 importDatSloucit(quint32 a, quint32 b)
{
    quint32 vysledek = 0;
    for (int m = 0; m < 12; ++m) {
        const quint32 x = (a >> (2 * m)) & 0x03;
        const quint32 y = (b >> (2 * m)) & 0x03;
        quint32 z = x | y;
        if ((x >= 2) != (y >= 2))
            z = x >= 2 ? x : y;
        vysledek |= z << (2 * m);
    }
    return vysledek;
}

// The yearly figures of record 7: advance-taxed income, insurance and advance (fields 9 to 11)
// and the credits, bonus and deductions (fields 13 to 17, read with the import's switches).
void importDatHodnotyRoku(CAoDanRok& r, const CAoVeta& veta, const CAoImportParam& param)
{
    GetVetaPoleLong(r.zal_prijem, veta, 9, nullptr, 0);
    GetVetaPoleLong(r.zal_pojistne, veta, 10, nullptr, 0);
    GetVetaPoleLong(r.zaloha, veta, 11, nullptr, 0);
    GetVetaPoleLong(r.popl_sleva, veta, 13, &param, 0);
    GetVetaPoleLong(r.deti_sleva, veta, 14, &param, 0);
    GetVetaPoleLong(r.deti_bonus, veta, 15, &param, 0);
    GetVetaPoleLong(r.penzppr, veta, 16, &param, 0);
    GetVetaPoleLong(r.kzivppr, veta, 17, &param, 0);
}

// The engine's position of a yearly record of the open employee.
CBoMzdyStroj::DanRokPos importDatPos(CBoMzdyStroj& stroj, const CAoDanRok& r)
{
    return std::find_if(stroj.m_danRoky.begin(), stroj.m_danRoky.end(),
                        [&r](const CAoDanRok& jiny) { return &jiny == &r; });
}

// A relief item goes through the engine's store, so that the items of the processed year
// follow the months of the declaration at once.
void importDatUlozit(CBoMzdyStroj& stroj, CAoDanRok& r, CAoProhlaseniPolozka* p, quint16 kod,
                     quint32 maska)
{
    const CBoMzdyStroj::DanRokPos pos = importDatPos(stroj, r);
    if (p)
        stroj.StoreRocniPolozkaKod(pos, *p, 0, qint32(maska), false, true);
    else
        stroj.StoreRocniPolozka(pos, kod, 0, 0, qint32(maska), false, true);
}

// The relief items of kinds 1, 3, 4 and 5 of a yearly record from the month masks of four
// fields from `prvniPole` on: the declaration (kind 1) merged into the stored one; the other
// kinds only by a mask of some month, which replaces the stored one (`nahradit`) or keeps only
// the months both have.
void importDatUlevy(CBoMzdyStroj& stroj, CAoDanRok& r, const CAoVeta& veta, int prvniPole,
                    bool nahradit)
{
    for (const quint16 kod : {quint16(1), quint16(3), quint16(4), quint16(5)}) {
        const int pole = prvniPole + (kod == 1 ? 0 : kod - 2);
        quint32 nova = 0;
        if (!GetVetaPoleMaska(nova, veta, pole, nullptr, 0))
            continue;
        CAoProhlaseniPolozka* p = r.FindPolozkaKod2(kod, 0);
        if (kod == 1) {
            // A declaration of no month is no declaration: none is added for it.
            if (p)
                importDatUlozit(stroj, r, p, kod, importDatSloucit(quint32(p->obdobi), nova));
            else if (nova != 0)
                importDatUlozit(stroj, r, nullptr, kod, nova);
        } else if (nova != 0) {
            importDatUlozit(stroj, r, p, kod,
                            p ? (nahradit ? nova : quint32(p->obdobi) & nova) : nova);
        }
    }
}

// The relation a record names among the open employee's relations, null when none. The
// writers name a relation by its description, which the engine's look-up does not compare:
// a key that names no relation there is taken as the description of exactly one. `obdobi` is
// the period the document's import works in.
CAoPracPomerS* importDatPomer(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, const QString& klic)
{
    const std::vector<CAoPracPomerS> pomery(stroj.m_pomery.begin(), stroj.m_pomery.end());
    CAoHledaniPomeru hledani;
    hledani.obdobi = obdobi;
    hledani.stavStroje = stroj.GetStav();
    qsizetype pozice = 0;
    if (FindPomerPodleTextu(pomery, hledani, klic, pozice) != 0 &&
        pozice < qsizetype(pomery.size()))
        return stroj.GetPomer(pomery[size_t(pozice)].cislo_pp);
    if (klic.isEmpty() || klic.startsWith(u'$') || klic.startsWith(u':') || klic.startsWith(u'/'))
        return nullptr;
    CAoPracPomerS* nalezeny = nullptr;
    for (CAoPracPomerS& p : stroj.m_pomery) {
        if (p.pompopis != klic)
            continue;
        if (nalezeny)
            return nullptr;
        nalezeny = &p;
    }
    return nalezeny;
}

// The relation of field 3, the field then naming it by its number, which every reader of the
// record resolves the same way.
CAoPracPomerS* importDatPomerVety(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, CAoVeta& veta)
{
    CAoPracPomerS* pomer = importDatPomer(stroj, obdobi, veta.value(3));
    if (pomer)
        GetVetaPole(veta, 3) = u':' + QString::number(pomer->cislo_pp);
    return pomer;
}

// The line of the progress window naming the employee at work. An employee's records follow
// one another: his line is composed again only when the name, number or unit it shows
// changes. The name is compared by the parts it is made of, so that it is formatted only for a
// line that changes.
class ImportDatZobrazeni
{
public:
    ImportDatZobrazeni(CDaoProgress& progress, CDaoZulpasDataFirma& firma)
        : m_progress(progress), m_firma(firma), m_format(platform::tr(kImportDatPracovnik))
    {
    }

    // The employee open in the engine shown, unless he is shown already.
    void Ukazat(CBoMzdyStroj& stroj)
    {
        if (!stroj.IsOtevren())
            return;
        const CAoPracovnik& pracovnik = stroj.m_pracovnik;
        const qint32 utvarNyni = stroj.GetPracMes() ? stroj.GetPracMes()->GetUtvar() : 0;
        if (m_zobrazeny.Ukazuje(pracovnik, utvarNyni))
            return;
        Zobrazeny nyni{pracovnik.prijmeni, pracovnik.jmeno,        pracovnik.titul_pred,
                       pracovnik.titul_za, pracovnik.osobni_cislo, utvarNyni};
        // Made only when the window shows it: the department's name, which reads the data
        // set, is looked up now.
        m_progress.SetMessageLazy([format = m_format, kdo = nyni,
                                   utvar = m_firma.LookupUtvarText(nyni.utvar)] {
            return platform::formatPrintf(
                format, {FormatJmenoSTituly(kdo.prijmeni, kdo.jmeno, kdo.titulPred, kdo.titulZa),
                         kdo.osobniCislo, utvar});
        });
        m_zobrazeny = std::move(nyni);
    }

private:
    struct Zobrazeny
    {
        QString prijmeni;
        QString jmeno;
        QString titulPred;
        QString titulZa;
        QString osobniCislo;
        qint32 utvar = -1;

        // Compared against the open employee in place: a copy of his five texts for every
        // record would cost more than the compare.
        bool Ukazuje(const CAoPracovnik& p, qint32 u) const
        {
            return utvar == u && osobniCislo == p.osobni_cislo && prijmeni == p.prijmeni &&
                   jmeno == p.jmeno && titulPred == p.titul_pred && titulZa == p.titul_za;
        }
    };

    CDaoProgress& m_progress;
    CDaoZulpasDataFirma& m_firma;
    QString m_format;
    Zobrazeny m_zobrazeny;
};

} // namespace

// The recomputation of the month that the pay-out record (2) asks for, deferred while only the
// person records (3, 4) follow it before the insurer record (5, 45), whose own recomputation of
// the same month then covers it: those records read nothing the computation writes, and the
// computation reads everything anew. When another record comes first, or the employee is
// closed, the noted recomputation runs then, with the person data as they stood when it was
// asked for (the computation reads the education from them), so that the month comes out as it
// would have at once. The same for the recomputation that a relation record (17) asks for,
// which the relation's working-time record (18) after it covers with its own; and for the one
// the insurer record (5) asks for, which the relation record of an existing relation (17)
// takes over when it asks for its own, or the working-time record (18) covers, while only
// records that read nothing the computation writes and change nothing it reads come between
// them: the social insurance office (6) and the yearly tax records (7) that only make sure
// the employer's record of an earlier year is there, which the computation makes alike.
class ImportDatPrepocet
{
public:
    explicit ImportDatPrepocet(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    // Before the record `id` of the open employee is applied.
    void PredVetou(int id)
    {
        if (!m_stroj.IsPrepocetOdlozen()) {
            // Covered by a computation of the month since.
            m_pomer.reset();
            m_osoba.reset();
            m_pojistovna.reset();
            return;
        }
        if (m_pomer        ? (id != 18 || std::exchange(m_pomer->uvazek, true))
            : m_pojistovna ? (id != 6 && id != 7 && id != 17 && id != 18)
                           : (id != 3 && id != 4 && id != 5 && id != 45))
            Dokoncit();
    }

    // The insurer record applied with its recomputation deferred (`zapsat`). Asked for, it
    // covers a pay-out record's noted one: both compute the month with what stands now.
    int OdlozitPojistovnu(const std::function<int()>& zapsat)
    {
        const quint32 predtim = m_stroj.GetPocetOdlozenych();
        m_stroj.SetOdlozenyPrepocet(true);
        const auto konec = qScopeGuard([this] { m_stroj.SetOdlozenyPrepocet(false); });
        const int kod = zapsat();
        if (m_stroj.GetPocetOdlozenych() != predtim && m_stroj.IsPrepocetOdlozen()) {
            m_osoba.reset();
            m_pojistovna.emplace();
        }
        pokrytoVetou();
        return kod;
    }

    // Before the yearly tax record `veta` of the year `rok` (`mapou`: of the employer of an
    // attached employee; `rokAktualni`, the current period's year). With the insurer record's
    // computation noted, one of this employer without the months of the year and of the
    // declaration only makes sure his record of the year is there: one of an earlier year than
    // the computed month's and the current period's is let through, the year noted when the
    // record makes it. Any other runs the computation first, which may make the record of its
    // year with the declaration it proposes.
    void PredRokemDane(const CAoVeta& veta, quint16 rok, bool mapou, quint16 rokAktualni)
    {
        if (!m_pojistovna || !m_stroj.IsPrepocetOdlozen())
            return;
        quint32 maska = 0;
        const bool jenZajistit = !mapou && !GetVetaPoleMaska(maska, veta, 4, nullptr, 0) &&
                                 !GetVetaPoleMaska(maska, veta, 5, nullptr, 0);
        const CBoPracMes* mesic = m_stroj.GetPracMes();
        const bool je = m_stroj.GetDanRok(rok) != nullptr;
        if (jenZajistit && mesic && (je || (rok < mesic->GetObdobi().rok && rok < rokAktualni))) {
            if (!je)
                m_pojistovna->push_back(rok);
            return;
        }
        Dokoncit();
    }

    // Before the relation record of an existing relation (`pomer`, null: another relation):
    // the insurer record's noted computation runs first unless the record's own save asks
    // for the same month's computation for sure, keeping the year's holiday figures of the
    // current month (`reset`: they are set anew, which asks for none). Whether it ran.
    bool PredPomerem(const CAoPracPomerS* pomer, bool reset)
    {
        if (!m_pojistovna || !m_stroj.IsPrepocetOdlozen())
            return false;
        const CBoPracMes* mesic = m_stroj.GetPracMes();
        if (pomer && !reset && mesic == &m_stroj.m_mesic &&
            pomer->dovRoky.contains(mesic->GetObdobi().rok))
            return false;
        Dokoncit();
        return true;
    }

    // The pay-out record applied with its recomputation deferred (`zapsat`).
    int Odlozit(const std::function<int()>& zapsat)
    {
        m_pomer.reset();
        m_pojistovna.reset();
        m_stroj.SetOdlozenyPrepocet(true);
        const auto konec = qScopeGuard([this] { m_stroj.SetOdlozenyPrepocet(false); });
        const int kod = zapsat();
        if (m_stroj.IsPrepocetOdlozen())
            m_osoba = m_stroj.m_person;
        pokrytoVetou();
        return kod;
    }

    // The relation record of an existing relation applied with its recomputation deferred
    // (`zapsat`), then the holiday figures of the year `rok` that the record `veta` carries put
    // into the relation (`cislo`): the relation's working-time record, which follows it,
    // computes the same month again with both and covers it, and nothing between them reads
    // what the computation gives. Not covered, the noted computation runs as it would have at
    // once, before the record's holiday figures, which are put in again after it.
    int OdlozitPomer(const std::function<int()>& zapsat, const std::function<quint16()>& cislo,
                     quint16 rok, const CAoVeta& veta)
    {
        m_osoba.reset();
        const quint32 pocet = m_stroj.GetPocetOdlozenych();
        m_stroj.SetOdlozenyPrepocet(true);
        const auto konec = qScopeGuard([this] { m_stroj.SetOdlozenyPrepocet(false); });
        const int kod = zapsat();
        // Its own computation takes the insurer record's over; without one that runs now.
        if (m_stroj.GetPocetOdlozenych() != pocet)
            m_pojistovna.reset();
        else if (m_pojistovna)
            Dokoncit();
        PomerPredtim predtim{0, rok, std::nullopt, veta};
        if (CAoPracPomerS* pomer = kod == 0 ? m_stroj.GetPomer(cislo()) : nullptr) {
            predtim.cislo = pomer->cislo_pp;
            if (const auto it = pomer->dovRoky.find(rok); it != pomer->dovRoky.end())
                predtim.radek = it->second;
            CBoKXPomerWiz::ImportDovolena(*pomer, rok, veta);
        }
        if (m_stroj.IsPrepocetOdlozen())
            m_pomer = std::move(predtim);
        pokrytoVetou();
        return kod;
    }

    // The noted recomputation run, if one is noted still.
    void Dokoncit()
    {
        std::optional<PomerPredtim> pomer = std::exchange(m_pomer, std::nullopt);
        std::optional<std::vector<quint16>> roky = std::exchange(m_pojistovna, std::nullopt);
        if (!m_stroj.IsPrepocetOdlozen()) {
            m_osoba.reset();
            return;
        }
        if (roky) {
            dokoncitPojistovnu(*roky);
            return;
        }
        if (pomer) {
            // Its questions stay, as those of the record that asked for it did.
            m_osoba.reset();
            dokoncitPomer(*pomer);
            return;
        }
        if (m_osoba) {
            std::swap(m_stroj.m_person, *m_osoba);
            const auto zpet = qScopeGuard([this] { std::swap(m_stroj.m_person, *m_osoba); });
            m_stroj.DokoncitOdlozenyPrepocet();
        }
        m_stroj.DokoncitOdlozenyPrepocet();
        m_osoba.reset();
        // Its questions are dropped, as those of the record that asked for it were.
        m_stroj.GetVarovani().clear();
        m_stroj.GetVarovani2().clear();
    }

private:
    // The relation whose holiday row of the year the relation record changed after asking
    // for the recomputation (0: none), the row as it stood before (none: there was none), and
    // the record.
    struct PomerPredtim
    {
        quint16 cislo = 0;
        quint16 rok = 0;
        std::optional<CAoPomerDovRok> radek;
        CAoVeta veta;
        bool uvazek = false; // its working-time record has come
    };

    // Only the month the next record recomputes can be covered by it.
    void pokrytoVetou()
    {
        if (m_stroj.GetPracMes() == nullptr ||
            !m_stroj.IsPrepocetOdlozenMesic(*m_stroj.GetPracMes()))
            Dokoncit();
    }

    // The relation record's noted computation with the relation's holiday row of the year as
    // it stood before the record, then the record's holiday figures put in again.
    void dokoncitPomer(const PomerPredtim& predtim)
    {
        CAoPracPomerS* pomer = predtim.cislo ? m_stroj.GetPomer(predtim.cislo) : nullptr;
        if (pomer) {
            pomer->dovRoky.erase(predtim.rok);
            if (predtim.radek)
                pomer->dovRoky.emplace(predtim.rok, *predtim.radek);
        }
        m_stroj.DokoncitOdlozenyPrepocet();
        if (pomer)
            CBoKXPomerWiz::ImportDovolena(*pomer, predtim.rok, predtim.veta);
    }

    // The insurer record's noted computation as it would have run at once: without the
    // employer's records of the years that the tax records after it made (`roky`), which are
    // made again after it as they were, unless it made them itself.
    void dokoncitPojistovnu(const std::vector<quint16>& roky)
    {
        for (const quint16 rok : roky)
            if (const auto pos = m_stroj.FindDanRokPos(rok); pos != m_stroj.m_danRoky.end())
                m_stroj.m_danRoky.erase(pos);
        m_stroj.DokoncitOdlozenyPrepocet();
        for (const quint16 rok : roky)
            m_stroj.AddDanRokVlastni(rok, true);
    }

    CBoMzdyStroj& m_stroj;
    std::optional<CAoPerson> m_osoba; // the person data when the recomputation was noted
    std::optional<PomerPredtim> m_pomer;
    // The insurer record's computation noted, with the years whose employer's record the
    // tax records since made.
    std::optional<std::vector<quint16>> m_pojistovna;
};

int CZulpas40Doc::OdmitnoutVetu(int kod, const QString& radek, CAoImportLog& log,
                                const QString& argument)
{
    m_importChyba = 1;
    WriteImportLog(kod, radek, log, argument);
    return kod;
}

int CZulpas40Doc::UlozitKontrolerKod(CAoKontrolaData& kontroler, int kod, const QString& radek,
                                     CAoImportLog& log)
{
    // A check that answers with the count of the questions it queued in the engine has them
    // logged as the record's warnings, not lost behind an "OK" line.
    SetZpravyStroje(&m_stav->GetMzdyStrojRef().GetVarovani());
    const auto bezZprav = qScopeGuard([this] { SetZpravyStroje(nullptr); });
    if (!CollectWarnings(kontroler) || IsKodChyba(kod)) {
        // The controller's own messages, then the line; nothing of the record is stored.
        ClearPendingWarnings();
        kontroler.WriteLog(IsKodChyba(kod) ? kod : 0, log, {});
        log.WriteChyba(radek);
        m_importChyba = 1;
        return IsKodChyba(kod) ? kod : kKodBezZpravy;
    }
    WriteImportLog(IsKodChyba(kod) ? 0 : kod, radek, log);
    const int ulozeni = kontroler.Save(1);
    if (ulozeni != 0)
        OdmitnoutVetu(ulozeni, radek, log);
    return ulozeni;
}

int CZulpas40Doc::UlozitKontroler(CAoKontrolaData& kontroler, const QString& radek,
                                  CAoImportLog& log)
{
    return UlozitKontrolerKod(kontroler, kontroler.Validate(1), radek, log);
}

int CZulpas40Doc::UlozitPoCteni(CAoKontrolaData& kontroler, int kodCteni, const QString& radek,
                                CAoImportLog& log)
{
    if (IsKodChyba(kodCteni))
        return UlozitKontrolerKod(kontroler, kodCteni, radek, log);
    // What the reading accepted is still checked as a typed absence is: a sickness without
    // its certificate number is stored with the form's warning, an interval the form refuses
    // is not stored at all.
    if (kodCteni != 0)
        WriteImportLog(kodCteni, radek, log);
    return UlozitKontroler(kontroler, radek, log);
}

int CZulpas40Doc::ImportFirmaVeta(const QString& radek, CAoVeta& veta, CAoImportLog& log)
{
    const int id = int(ParseRecordId(veta.value(0)));
    if (id < 100 || id > 107) {
        OdmitnoutVetu(kImportDatNeznamaVeta, radek, log);
        return 0;
    }
    const int kod = ApplyFirmaVeta(id, veta, &log, true);
    if (kod == 0)
        log.WriteOk(radek);
    else if (kod > 0)
        OdmitnoutVetu(kod == kKodBezZpravy ? kKodBezZpravy : kod, radek, log);
    return 0;
}

int CZulpas40Doc::ImportVeta(std::map<QString, QString>& mapa, const QString& radek, CAoVeta& veta,
                             CAoImportLog& log, int* vetaId)
{
    const int id = int(ParseRecordId(veta.value(0)));
    const COleDateTime platnost = ParseDatumPlatnosti(veta.value(1));
    if (vetaId)
        *vetaId = id;
    if ((id >= 0 && id <= 28) || id == 30 || id == 31 || id == 32 || id == 44 || id == 45 ||
        id == 58 || id == 60 || id == 61)
        return DispatchPracovnikVeta(id, platnost, mapa, radek, veta, log);
    if (id >= 100 && id <= 107)
        return ImportFirmaVeta(radek, veta, log);
    OdmitnoutVetu(kImportDatNeznamaVeta, radek, log);
    return 0;
}

bool CZulpas40Doc::ZavritImportPracovnika()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return true;
    if (m_importPrepocet)
        m_importPrepocet->Dokoncit();
    stroj.GetVarovani().clear();
    stroj.SetStav(CBoMzdyStroj::kStavHotovo);
    m_importKrok = CBoMzdyStroj::kStavHotovo;
    const QString osobniCislo = stroj.m_pracovnik.osobni_cislo;
    // Saved, the employee is its own reference: closing it would save again and write nothing,
    // so it is closed without a save. A new employee has his id from the save. One the database
    // refuses is not stored again under a birth surname marked with his number: no rule of the
    // data set refuses a person for his name, a refusal is the database's own, and a second
    // try that got through would store a birth surname that is not his. His unit is left out.
    const qint32 id = stroj.UlozitAZavrit();
    if (id == 0)
        return false;
    m_importCisla[id] = osobniCislo;
    return true;
}

int CZulpas40Doc::DispatchPracovnikVeta(int id, const COleDateTime& platnost,
                                        std::map<QString, QString>& mapa, const QString& radek,
                                        CAoVeta& veta, CAoImportLog& log)
{
    QString osobniCislo;
    QString klicPomeru;
    qint32 cisloKlice = 0;
    if (const int kod = GetVetaKlice(id, osobniCislo, klicPomeru, cisloKlice, radek, veta, log))
        return kod;
    if (osobniCislo.isEmpty()) {
        SetPosledniKlic(osobniCislo);
        return OdmitnoutVetu(kImportDatBezPracovnika, radek, log);
    }
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // A new employee complete with his relation is stored, and opened again as one who
    // exists, for the records that follow.
    if (!stroj.IsOtevren() || !IsVetaPracovnikOpen(osobniCislo, mapa) ||
        m_importKrok == CBoMzdyStroj::kStavPruvodceHotovo ||
        m_importKrok == CBoMzdyStroj::kStavPruvodceHotovo2) {
        const int kod = OpenVetaPracovnik(id, platnost, mapa, radek, veta, log, osobniCislo);
        if (kod != kImportDatNeznamaVeta)
            return kod;
    }
    if (!stroj.IsOtevren())
        return kImportDatNeznamaVeta;
    if (m_importPrepocet)
        m_importPrepocet->PredVetou(id);
    // A record that reached an existing employee through the map names him by his own number.
    const auto mapovany = mapa.find(osobniCislo);
    m_importMapou = mapovany != mapa.end();
    if (m_importMapou)
        GetVetaPole(veta, 2) = osobniCislo = mapovany->second;
    const int kod =
        m_importKrok == CBoMzdyStroj::kStavHotovo
            ? ApplyExistingVeta(id, mapa, radek, veta, log, osobniCislo, klicPomeru)
            : ApplyNewPracovnikVeta(id, mapa, radek, veta, log, osobniCislo, klicPomeru);
    if (kod != kImportDatNeznamaVeta)
        return kod;
    return ApplyVeta(id, mapa, radek, veta, log, osobniCislo, klicPomeru, cisloKlice);
}

void CZulpas40Doc::PoznamenatRokyDane()
{
    m_importRokyDane.clear();
    for (const CAoDanRok& r : m_stav->GetMzdyStrojRef().m_danRoky)
        if (r.cislo_platce == CAoDanRok::kPlatceZamestnavatel)
            m_importRokyDane.insert(r.rok);
}

int CZulpas40Doc::OpenVetaPracovnik(int id, const COleDateTime& platnost,
                                    std::map<QString, QString>& mapa, const QString& radek,
                                    CAoVeta& veta, CAoImportLog& log, const QString& osobniCislo)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (stroj.IsOtevren()) {
        HlasitPrerusenehoPracovnika(log);
        if (!ZavritImportPracovnika())
            throw std::runtime_error("the imported employee could not be stored");
    }
    m_importKrok = CBoMzdyStroj::kStavHotovo;
    const qint32 firma = m_kontext.GetFirmaId();
    qint32 pracovnik = DataCast<CDaoZulpasDataPracovnik>(m_data.get())
                           ->FindPracByOsobniCislo(firma, 0, osobniCislo);
    if (const auto it = m_importCisla.find(pracovnik);
        it != m_importCisla.end() && it->second != osobniCislo)
        pracovnik = 0;
    m_importRokyDane.clear();
    if (pracovnik > 0) {
        if (const int kod = stroj.OpenPracovnik(pracovnik, false); kod != 0) {
            OdmitnoutVetu(kod, radek, log);
            return 0;
        }
        PoznamenatRokyDane();
        return kImportDatNeznamaVeta;
    }
    if (id != 1) {
        SetPosledniKlic(osobniCislo);
        return OdmitnoutVetu(kImportDatBezPracovnika, radek, log);
    }
    // A birth number the firm knows already: the record goes to the first employee who has it,
    // unless it is valid before the period in use; with the relation dialog on, the clerk
    // decides.
    const QString rodneCislo = veta.value(3);
    QList<qint32> stejne;
    if (!rodneCislo.isEmpty())
        DataCast<CDaoZulpasDataPracovnik>(m_data.get())
            ->ListPracByRodneCislo(firma, 0, rodneCislo, stejne);
    if (!stejne.isEmpty()) {
        const CAoObdobi obdobi = m_stav->GetObdobiVUziti();
        const bool predObdobim =
            platnost.IsValidDate() &&
            IsDatumLessOd(platnost, InitDatum(quint16(obdobi.rok), quint16(obdobi.mesic), 1));
        int odpoved = predObdobim ? 2 : 7;
        qint32 vybrany = predObdobim ? 0 : stejne.first();
        if (m_volbyPomeru.dialog && m_duplicitaDialog) {
            // The file's person as his master record form reads him.
            CBoKPracovWiz cteni(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
            cteni.ClearForNew();
            cteni.LoadFromVeta(veta, &m_importParam);
            CAoPracovnik novy;
            novy.rodne_cislo = rodneCislo;
            novy.rodne_prijmeni = cteni.m_rodnePrijmeni;
            novy.prijmeni = cteni.m_prijmeni;
            novy.jmeno = cteni.m_jmeno;
            novy.titul_pred = cteni.m_titulPred;
            novy.titul_za = cteni.m_titulZa;
            novy.misto_narozeni = cteni.m_mistoNarozeni;
            novy.osobni_cislo = osobniCislo;
            const CAoAdresa adresa = cteni.GetAdresa().GetAdresa();
            vybrany = 0;
            odpoved = m_duplicitaDialog(novy, &adresa, stejne, vybrany);
        }
        if (odpoved == 7 && vybrany > 0) {
            if (const int kod = stroj.OpenPracovnik(vybrany, false); kod != 0) {
                OdmitnoutVetu(kod, radek, log);
                return 0;
            }
            PoznamenatRokyDane();
            log.WriteVarovani(platform::formatPrintf(
                platform::tr(kImportDatPridano),
                {FormatJmenoPracovnika(stroj.m_pracovnik), stroj.m_pracovnik.osobni_cislo}));
            mapa[osobniCislo] = stroj.m_pracovnik.osobni_cislo;
            GetVetaPole(veta, 2) = stroj.m_pracovnik.osobni_cislo;
            return kImportDatNeznamaVeta;
        }
        if (odpoved != 1)
            return OdmitnoutVetu(kImportDatPreskocen, radek, log, rodneCislo);
        GetVetaPole(veta, 4) += QStringLiteral(" (") + osobniCislo + u')';
    }
    stroj.NovyPracovnik();
    CBoKPracovWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
    wiz.ClearForNew();
    wiz.LoadFromVeta(veta, &m_importParam);
    wiz.m_osobniCislo = osobniCislo;
    const int kod = UlozitKontroler(wiz, radek, log);
    if (kod != 0) {
        // Nothing of the refused employee stays in the engine.
        stroj.ResetPracovnik();
        return kod;
    }
    CBoKPracovWiz::ImportZapocet(stroj, veta);
    stroj.SetStav(CBoMzdyStroj::kStavHotovo);
    // His pay-out comes next, as in the guided new-employee views.
    m_importKrok = 2;
    return 0;
}

int CZulpas40Doc::ApplyNewPracovnikVeta(int id, std::map<QString, QString>& mapa,
                                        const QString& radek, CAoVeta& veta, CAoImportLog& log,
                                        const QString& osobniCislo, QString& klicPomeru)
{
    // The record each step awaits and the step that follows once it is stored.
    struct Krok
    {
        quint8 krok;
        int id;
        quint8 dalsi;
    };
    static constexpr Krok kKroky[] = {{2, 2, 3},
                                      {3, 5, 4},
                                      {4, 6, 6},
                                      {6, 17, 9},
                                      {9, 18, CBoMzdyStroj::kStavPruvodceHotovo},
                                      {10, 18, CBoMzdyStroj::kStavPruvodceHotovo}};
    for (const Krok& k : kKroky) {
        if (k.krok != m_importKrok || k.id != id)
            continue;
        const int kod = ApplyExistingVeta(id, mapa, radek, veta, log, osobniCislo, klicPomeru);
        if (kod == 0)
            m_importKrok = k.dalsi;
        return kod;
    }
    return kImportDatNeznamaVeta;
}

void CZulpas40Doc::HlasitPrerusenehoPracovnika(CAoImportLog& log)
{
    const quint8 krok = std::exchange(m_importKrok, CBoMzdyStroj::kStavHotovo);
    if (!m_stav->GetMzdyStrojRef().IsOtevren())
        return;
    int kod = 0;
    if ((krok >= 1 && krok <= 12) || krok == CBoMzdyStroj::kStavNovyNeulozen || krok == 59 ||
        krok == 61)
        kod = kImportDatPreruseno;
    else if (krok == 60 || (krok >= 62 && krok <= 64))
        kod = kImportDatPrerusenPomer;
    if (kod == 0)
        return;
    m_importChyba = 1;
    log.WriteChyba(platform::formatPrintf(platform::tr(kod), {qint64(krok)}));
}

int CZulpas40Doc::ApplyExistingVeta(int id, std::map<QString, QString>& mapa, const QString& radek,
                                    CAoVeta& veta, CAoImportLog& log, const QString& osobniCislo,
                                    QString& klicPomeru)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    switch (id) {
    case 1: {
        CBoKPracovWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadFromStroj(stroj);
        wiz.LoadFromVeta(veta, &m_importParam);
        const int kod = UlozitKontroler(wiz, radek, log);
        if (kod == 0)
            CBoKPracovWiz::ImportZapocet(stroj, veta);
        return kod;
    }
    case 2: {
        CBoKSrazkaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadFromVeta(veta);
        if (m_importPrepocet && stroj.GetStav() == CBoMzdyStroj::kStavHotovo)
            return m_importPrepocet->Odlozit([&] { return UlozitKontroler(wiz, radek, log); });
        return UlozitKontroler(wiz, radek, log);
    }
    case 5:
    case 45: {
        CBoKZdravpojWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadVeta(veta, id, id == 5 ? &stroj : nullptr);
        if (id == 5 && m_importPrepocet && stroj.GetStav() == CBoMzdyStroj::kStavHotovo)
            return m_importPrepocet->OdlozitPojistovnu(
                [&] { return UlozitKontroler(wiz, radek, log); });
        return UlozitKontroler(wiz, radek, log);
    }
    case 6: {
        CBoKSocpojWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadPracovnik(&stroj);
        wiz.LoadVeta(veta);
        return UlozitKontroler(wiz, radek, log);
    }
    case 17: {
        if (FindMappedPomerKey(osobniCislo, klicPomeru, mapa))
            GetVetaPole(veta, 3) = klicPomeru;
        CBoKXPomerWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.SetNezobrazeny();
        // A relation named by its dates counts as the current one here.
        const QString klic = klicPomeru.startsWith(u'/') ? QStringLiteral("$") : klicPomeru;
        CAoPracPomerS* pomer = importDatPomer(stroj, m_kontext.GetObdobi(), klic);
        // A key that names no relation of the employee makes a new one, unless the employee
        // has relations that may be the same: then the clerk decides. "$" names the current
        // relation only when the clerk asked to combine the relations' data.
        const bool stavajici = pomer && (klic.startsWith(u':') || pomer->pompopis == klic ||
                                         (klic == u"$" && m_volbyPomeru.kombinovat));
        const bool odlozit =
            m_importPrepocet && stavajici && stroj.GetStav() == CBoMzdyStroj::kStavHotovo;
        // A new or joined relation reads the others and the month before its save.
        if (m_importPrepocet && !odlozit)
            m_importPrepocet->PredPomerem(nullptr, false);
        if (stavajici) {
            wiz.LoadPomer(stroj, pomer);
            wiz.LoadFromVeta(veta, &m_importParam);
            // Computed first, the relation is read again as it stands then.
            if (odlozit && m_importPrepocet->PredPomerem(pomer, wiz.IsResetDovolena())) {
                wiz.LoadPomer(stroj, pomer);
                wiz.LoadFromVeta(veta, &m_importParam);
            }
        } else if (klicPomeru.startsWith(u':')) {
            // A relation named by a number the employee has not got yet is a new one.
            wiz.NovyPomer(stroj);
            wiz.LoadFromVeta(veta, &m_importParam);
        } else if (const int kod =
                       SpojitPomer(wiz, mapa, radek, veta, log, osobniCislo, klicPomeru);
                   kod >= 0) {
            return kod;
        }
        const quint16 rok = m_stav->GetAktualni().rok;
        // Only a relation the employee has: a new one gets the calendar its working-time
        // record reads from the computation.
        if (odlozit)
            return m_importPrepocet->OdlozitPomer([&] { return UlozitKontroler(wiz, radek, log); },
                                                  [&] { return wiz.GetCisloPP(); }, rok, veta);
        const int kod = UlozitKontroler(wiz, radek, log);
        if (kod == 0)
            if (CAoPracPomerS* ulozeny = stroj.GetPomer(wiz.GetCisloPP()))
                CBoKXPomerWiz::ImportDovolena(*ulozeny, rok, veta);
        return kod;
    }
    case 18: {
        if (FindMappedPomerKey(osobniCislo, klicPomeru, mapa))
            GetVetaPole(veta, 3) = klicPomeru;
        CAoPracPomerS* pomer = importDatPomerVety(stroj, m_kontext.GetObdobi(), veta);
        if (!pomer)
            return OdmitnoutVetu(kImportDatBezPomeru, radek, log);
        CBoKXPuvazWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.SetNezobrazeny();
        if (wiz.LoadPomer(stroj, pomer) == 0)
            wiz.SetPomer(stroj, *pomer);
        wiz.LoadFromVeta(veta, &m_importParam);
        return UlozitKontroler(wiz, radek, log);
    }
    default:
        return kImportDatNeznamaVeta;
    }
}

QList<quint16> CZulpas40Doc::FindPomerKandidati(const CAoPracPomerS& novy) const
{
    const CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    const auto konec = [](const COleDateTime& d) {
        return d.GetStatus() == COleDateTime::valid && d.GetYear() > 1900
                   ? d
                   : COleDateTime(9999, 12, 31, 0, 0, 0);
    };
    QList<quint16> kandidati;
    for (const CAoPracPomerS& p : stroj.m_pomery) {
        // Two times overlap when each begins before the other ends.
        const bool prekryva =
            !(konec(novy.prackon) < p.praczac) && !(konec(p.prackon) < novy.praczac);
        if (m_volbyPomeru.jedenPomer || prekryva)
            kandidati.append(p.cislo_pp);
    }
    return kandidati;
}

int CZulpas40Doc::SpojitPomer(CBoKXPomerWiz& wiz, std::map<QString, QString>& mapa,
                              const QString& radek, CAoVeta& veta, CAoImportLog& log,
                              const QString& osobniCislo, const QString& klicPomeru)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    CAoPracPomerS novy;
    novy.pompopis = veta.value(3);
    GetVetaPoleDatum(novy.praczac, veta, 4, &m_importParam, InitDatumNull());
    GetVetaPoleDatum(novy.prackon, veta, 5, &m_importParam, InitDatumNull());
    novy.druh = novy.druh07 = quint8(ParseByte(veta.value(6), 0) % 50);
    const QList<quint16> kandidati = FindPomerKandidati(novy);
    VolbaPomeru volba{CBoKDuplppWiz::kVlozit, 0, CBoKDuplppWiz::kOpravitNovymi};
    if (!kandidati.isEmpty()) {
        CBoKDuplppWiz navrh(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        navrh.LoadDuplicita(stroj, novy, kandidati);
        volba = {navrh.m_odpoved, navrh.GetVybrany(), navrh.m_slouceni};
        if ((navrh.m_zeptat || m_volbyPomeru.dialog) && m_duplicitaPomeruDialog) {
            const std::optional<VolbaPomeru> zvolena = m_duplicitaPomeruDialog(novy, kandidati);
            volba = zvolena ? *zvolena : VolbaPomeru{};
        }
    }
    CAoPracPomerS* vybrany = volba.vybrany ? stroj.GetPomer(volba.vybrany) : nullptr;
    if (volba.odpoved == CBoKDuplppWiz::kPreskocit ||
        (volba.odpoved == CBoKDuplppWiz::kSpojit && !vybrany)) {
        log.WriteVarovani(platform::tr(kImportDatPomerPreskocen));
        log.WriteVarovani(radek);
        return 0;
    }
    if (volba.odpoved != CBoKDuplppWiz::kSpojit) {
        wiz.NovyPomer(stroj);
        wiz.LoadFromVeta(veta, &m_importParam);
        return -1;
    }
    // Joined: the chosen relation takes the record by the join mode, and the file's relation
    // is that one for the later records.
    wiz.LoadPomer(stroj, vybrany);
    if (volba.slouceni != CBoKDuplppWiz::kPonechatPuvodni)
        wiz.LoadFromVeta(veta, &m_importParam);
    if (volba.slouceni == CBoKDuplppWiz::kKombinovat) {
        CBoKDuplppWiz navrh(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        navrh.LoadDuplicita(stroj, novy, {vybrany->cislo_pp});
        navrh.m_slouceni = CBoKDuplppWiz::kKombinovat;
        navrh.Sloucit();
        wiz.m_zacatek = navrh.m_slouceny.zacatek;
        wiz.m_konec = navrh.m_slouceny.konec;
        wiz.m_popis = navrh.m_slouceny.popis;
    }
    const QString klic = u':' + QString::number(vybrany->cislo_pp);
    mapa[u'#' + osobniCislo + QStringLiteral("#@$") + klicPomeru] = klic;
    GetVetaPole(veta, 3) = klic;
    return -1;
}

int CZulpas40Doc::ApplyVeta(int id, std::map<QString, QString>& mapa, const QString& radek,
                            CAoVeta& veta, CAoImportLog& log, const QString& osobniCislo,
                            QString& klicPomeru, qint32 cisloKlice)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    const CAoObdobi obdobi = m_stav->GetAktualni();
    // Relation-level records reach the relation the file's relation was joined into.
    if (FindMappedPomerKey(osobniCislo, klicPomeru, mapa))
        GetVetaPole(veta, 3) = klicPomeru;
    const auto rokZamestnavatele = [&](quint16 rok) -> CAoDanRok* {
        if (!DanRokImportu(rok)) {
            if (m_importMapou)
                PridatDanRokMapou(rok, 0);
            else
                stroj.AddDanRokVlastni(rok, true);
        }
        return DanRokImportu(rok);
    };
    switch (id) {
    case 2:
        // A new employee's pay-out that comes before his step awaits it.
        return ApplyExistingVeta(id, mapa, radek, veta, log, osobniCislo, klicPomeru);
    case 3: {
        CBoKPersonWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadFromStroj(stroj);
        wiz.LoadFromVeta(veta);
        return UlozitKontroler(wiz, radek, log);
    }
    case 31: {
        // The person's temporary address, the address block from field 3.
        CBoKPersonWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadFromStroj(stroj);
        wiz.GetAdresa().ImportAdresa(veta, 3, false, true, GetKontext());
        return UlozitKontroler(wiz, radek, log);
    }
    case 4: {
        const QString text = veta.value(3);
        if (!text.isEmpty())
            stroj.m_person.SetPoznamka(stroj.m_person.poznamka + text, false);
        log.WriteOk(radek);
        return 0;
    }
    case 7: {
        const quint16 rok = ParseWord(veta.value(3), obdobi.rok);
        if (m_importPrepocet)
            m_importPrepocet->PredRokemDane(veta, rok == 0 ? obdobi.rok : rok, m_importMapou,
                                            obdobi.rok);
        if (m_importMapou)
            return ImportDanRokMapou(rok == 0 ? obdobi.rok : rok, radek, veta, log);
        // The monthly layout carries "#" for the declaration and keeps what is stored.
        CAoDanRok* r = rokZamestnavatele(rok == 0 ? obdobi.rok : rok);
        if (!r)
            return 0;
        // A declaration that the month's computation proposed while the file was applied
        // gives way to the one the file gives.
        if (!m_importRokyDane.contains(r->rok)) {
            quint32 prohlaseni = 0;
            if (GetVetaPoleMaska(prohlaseni, veta, 5, nullptr, 0))
                std::erase_if(r->polozky, [](const CAoProhlaseniPolozka& p) {
                    return p.kod == 1 && p.cislo_prisl == 0;
                });
            m_importRokyDane.insert(r->rok);
        }
        quint32 maska = quint32(r->obdobi);
        if (GetVetaPoleMaska(maska, veta, 4, nullptr, 0)) {
            r->obdobi = qint32(maska);
            importDatHodnotyRoku(*r, veta, m_importParam);
            qint32 zuctovat = r->zal_zuctovat ? 1 : 0;
            if (GetVetaPoleBool(zuctovat, veta, 12, nullptr, 0))
                r->zal_zuctovat = zuctovat != 0;
            importDatUlevy(stroj, *r, veta, 5, false);
        }
        log.WriteOk(radek);
        return 0;
    }
    case 13: {
        // The yearly record of another payer, found by its year, its two names and its months:
        // the record's advance-taxed income, insurance and advance (fields 11 to 13) and its
        // relief months (fields 7 to 10). A record not there yet is made with the next payer
        // number.
        quint16 rok = obdobi.rok;
        GetVetaPoleWord(rok, veta, 3, nullptr, obdobi.rok);
        const QString platce = veta.value(4);
        const QString dic = veta.value(5);
        quint32 mesice = 0;
        GetVetaPoleMaska(mesice, veta, 6, nullptr, 0);
        auto pos = stroj.FindDanRokDicPlatceObdobiPos(rok, qint32(mesice), dic, platce);
        if (pos == stroj.m_danRoky.end()) {
            CAoDanRok novy = CAoDanRok::CreateRok(rok, 0, false);
            novy.platce = platce;
            novy.dic_platce = dic;
            novy.obdobi = qint32(mesice);
            pos = stroj.InsertDanRok(novy);
        }
        GetVetaPoleLong(pos->zal_prijem, veta, 11, nullptr, 0);
        GetVetaPoleLong(pos->zal_pojistne, veta, 12, nullptr, 0);
        GetVetaPoleLong(pos->zaloha, veta, 13, nullptr, 0);
        CAoDanRok* r = stroj.GetDanRokPlatce(rok, pos->cislo_platce);
        if (!r)
            return 0;
        importDatUlevy(stroj, *r, veta, 7, true);
        log.WriteOk(radek);
        return 0;
    }
    case 8: {
        CAoDanRok* r = rokZamestnavatele(obdobi.rok);
        if (!r)
            return 0;
        const int posun = 2 * (obdobi.mesic - 1);
        for (const auto& [pole, kodPolozky] :
             {std::pair{3, 1}, std::pair{4, 3}, std::pair{5, 4}, std::pair{6, 5}}) {
            quint8 stav = 0;
            GetVetaPoleByte(stav, veta, pole, nullptr, 0);
            const quint32 nova = quint32(stav & 0x03) << posun;
            CAoProhlaseniPolozka* p = r->FindPolozkaKod2(quint16(kodPolozky), 0);
            if (kodPolozky == 1) {
                // The month's value that the computation proposed gives way to the file's.
                if (p && !m_importRokyDane.contains(r->rok))
                    importDatUlozit(
                        stroj, *r, p, 1,
                        quint32(SetMesicniPriznak(p->obdobi, obdobi.mesic, stav & 0x03)));
                else if (p)
                    importDatUlozit(stroj, *r, p, 1, importDatSloucit(quint32(p->obdobi), nova));
                else if (nova != 0)
                    importDatUlozit(stroj, *r, nullptr, 1, nova);
            } else if (nova != 0) {
                importDatUlozit(stroj, *r, p, quint16(kodPolozky),
                                p ? quint32(p->obdobi) | nova : nova);
            }
        }
        log.WriteOk(radek);
        return 0;
    }
    case 9: {
        // A child of the declaration, in this employer's record of the year. Without that
        // record, or without the child's birth number, the child is not dropped unseen: the
        // record is refused with its line.
        const quint16 rok = ParseWord(veta.value(3), obdobi.rok);
        CAoDanRok* r = DanRokImportu(rok == 0 ? obdobi.rok : rok);
        if (!r)
            return OdmitnoutVetu(kImportDatBezProhlaseni, radek, log,
                                 QString::number(rok == 0 ? obdobi.rok : rok));
        if (!IsVetaPoleZadano(veta, 4, nullptr) || veta.value(4).isEmpty())
            return OdmitnoutVetu(kImportDatDiteBezRc, radek, log);
        CBoKRodprisWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.ImportVeta(stroj, *r, obdobi, veta, &m_importParam);
        if (const int kod = UlozitKontroler(wiz, radek, log); kod != 0)
            return kod;
        return wiz.ImportProhlaseni(stroj, *r);
    }
    case 16: {
        CBoKDanpojWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.ImportVeta(veta, &m_importParam);
        return UlozitKontroler(wiz, radek, log);
    }
    case 19: {
        if (!importDatPomerVety(stroj, m_kontext.GetObdobi(), veta))
            return OdmitnoutVetu(kImportDatBezPomeru, radek, log);
        CBoKMzdaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.ImportVeta(veta, stroj.GetPracMes(), &m_importParam);
        return UlozitKontroler(wiz, radek, log);
    }
    case 20:
    case 60: {
        if (!importDatPomerVety(stroj, m_kontext.GetObdobi(), veta))
            return OdmitnoutVetu(kImportDatBezPomeru, radek, log);
        const CBoSlozkyStav& slozky = m_kontext.GetSlozkyStav();
        quint16 kod = ParseWord(veta.value(4), 0);
        if (kod == 0)
            kod = slozky.FindKodByMnemo(veta.value(5));
        // The day record (60) is applied by the absence form's own import, which logs and
        // stores each interval itself.
        const auto dny = [&](auto& wiz) {
            if (wiz.ImportDny(veta, radek, log))
                m_importChyba = 1;
            return 0;
        };
        if (slozky.IsNemocDavka(kod)) {
            CBoKNeprNemoc09Wiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
            return id == 60 ? dny(wiz) : UlozitPoCteni(wiz, wiz.ImportInterval(veta), radek, log);
        }
        if (slozky.IsOcrDavka(kod)) {
            CBoKNeprOCR09Wiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
            return id == 60 ? dny(wiz) : UlozitPoCteni(wiz, wiz.ImportInterval(veta), radek, log);
        }
        if (slozky.IsMaterDavka(kod)) {
            CBoKNeprMAT09Wiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
            return id == 60 ? dny(wiz) : UlozitPoCteni(wiz, wiz.ImportInterval(veta), radek, log);
        }
        if ((kod % 1000) / 100 == 3)
            return 0;
        CBoKNeprWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        if (id == 60)
            return dny(wiz);
        return UlozitPoCteni(wiz, wiz.ImportInterval(veta, &m_importParam), radek, log);
    }
    case 21:
    case 23: {
        CBoKSrazkaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.LoadFromVeta(veta);
        if (wiz.IsPreskocen())
            return 0;
        return UlozitKontroler(wiz, radek, log);
    }
    case 22: {
        CBoKSrazkaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.ImportStravenky(veta, log);
        return 0;
    }
    case 44: {
        CBoKPracNepritWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        wiz.ImportVeta(veta);
        return UlozitKontroler(wiz, radek, log);
    }
    case 58: {
        // Averages of a relation the employee has not got, or figures the form refuses, are
        // logged with their line, not passed over unseen.
        if (!importDatPomerVety(stroj, m_kontext.GetObdobi(), veta))
            return OdmitnoutVetu(kImportDatBezPomeru, radek, log);
        CBoKPrumvydWiz wiz(nullptr, 0, CAoParamKontextDDX({}, GetKontext()));
        if (const int kod = wiz.ImportVeta(veta); IsKodChyba(kod))
            return OdmitnoutVetu(kod, radek, log);
        return 0;
    }
    default:
        Q_UNUSED(cisloKlice);
        return 0;
    }
}

std::pair<QString, QString> CZulpas40Doc::JmenaPlatceMapou()
{
    return {m_stav->GetFirmaNazev(), DataCast<CDaoZulpasDataFirma>(m_data.get())
                                         ->GetOrganAdresa(m_stav->GetOrganizaceId())
                                         .organizace.nazev};
}

CBoMzdyStroj::DanRokPos CZulpas40Doc::PridatDanRokMapou(quint16 rok, quint32 mesice)
{
    const auto [platce, organizace] = JmenaPlatceMapou();
    CAoDanRok novy = CAoDanRok::CreateRok(rok, 0, false);
    novy.platce = platce;
    novy.dic_platce = organizace;
    novy.obdobi = qint32(mesice);
    return m_stav->GetMzdyStrojRef().InsertDanRok(novy);
}

CAoDanRok* CZulpas40Doc::DanRokImportu(quint16 rok)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!m_importMapou)
        return stroj.GetDanRokPlatce(rok, CAoDanRok::kPlatceZamestnavatel);
    // The file's employer of an attached employee: his record of the year under the firm's
    // and its organisation's names, whatever its months.
    const auto [platce, organizace] = JmenaPlatceMapou();
    const auto pos =
        std::find_if(stroj.m_danRoky.begin(), stroj.m_danRoky.end(), [&](const CAoDanRok& r) {
            return r.rok == rok && r.platce == platce && r.dic_platce == organizace;
        });
    return pos == stroj.m_danRoky.end() ? nullptr : &*pos;
}

int CZulpas40Doc::ImportDanRokMapou(quint16 rok, const QString& radek, CAoVeta& veta,
                                    CAoImportLog& log)
{
    // The file's employer is another payer of the employee the file's one was attached to: his
    // figures go to a record of that year under the firm's name and its organisation's name,
    // found by its months, and his own record of this employer stays as it is.
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    const auto [platce, organizace] = JmenaPlatceMapou();
    quint32 mesice = 0;
    GetVetaPoleMaska(mesice, veta, 4, nullptr, 0);
    auto pos = stroj.FindDanRokDicPlatceObdobiPos(rok, qint32(mesice), organizace, platce);
    if (pos == stroj.m_danRoky.end())
        pos = PridatDanRokMapou(rok, mesice);
    importDatHodnotyRoku(*pos, veta, m_importParam);
    // The file's relief months are that payer's as they stand in the file.
    importDatUlevy(stroj, *pos, veta, 5, true);
    log.WriteOk(radek);
    return 0;
}

bool CZulpas40Doc::PrijmoutVetu(const CAoVeta& veta, const QString& radek, CAoImportLog& log)
{
    if (veta.size() < 2)
        return false;
    const int id = int(ParseRecordId(veta.value(0)));
    if (id >= 100 && id <= 107) {
        qsizetype rozdil = 0;
        if (IsFirmaVetaPocetOk(id, veta.size(), rozdil))
            return true;
        OdmitnoutVetu(kImportDatPocetPoli, radek, log, QString::number(rozdil));
        return false;
    }
    const std::optional<ImportDatPocet> pocet = importDatPocet(id);
    if (id == 0 || veta.value(2).isEmpty()) {
        // A record without its "@" header names nobody: its third field is no personal number.
        SetPosledniKlic(QString());
        OdmitnoutVetu(kImportDatBezPracovnika, radek, log);
        return false;
    }
    if (!pocet) {
        OdmitnoutVetu(kImportDatNeznamaVeta, radek, log);
        return false;
    }
    // Also a master record (1) of an employee open already: a record of another count has its
    // fields shifted, and read place by place it would write them into the wrong data.
    if (const qsizetype rozdil = importDatRozdil(*pocet, veta.size()); rozdil != 0) {
        OdmitnoutVetu(kImportDatPocetPoli, radek, log, QString::number(rozdil));
        return false;
    }
    if (!importDatZpracuje(id)) {
        OdmitnoutVetu(kImportDatNezpracovano, radek, log);
        return false;
    }
    return true;
}

bool CZulpas40Doc::ImportDatFile(const QString& cesta)
{
    std::optional<platform::PrivateFile> logSoubor;
    std::optional<QString> nactene = OtevritImportText(cesta, logSoubor);
    if (!nactene)
        return false;
    const QString logCesta = logSoubor->GetPath();
    // The log goes to its file alone: a line for every record would hold the file again.
    CAoImportLog log(&*logSoubor, false);
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    ZacitImportPracovniku();

    // The split is the line's alone and may run on several threads; it takes the file's text
    // over and leaves its lines in its block.
    std::vector<RozdelenyRadek> radky = RozdelitTextVymeny(std::move(*nactene));
    nactene.reset();

    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->Create(kImportDatTitul, m_stav->GetFirmaNazev());
    progress->SetMessage(platform::tr(kImportDatText));
    // The bar moves a few dozen records at a time: moved for every record of a large file
    // (390 000 of them for 10 000 employees), updating the window cost a twentieth of the
    // import, and the window is drawn only every few dozen milliseconds anyway.
    constexpr qsizetype kKrokPrubehu = 64;
    const int kroku = int((qsizetype(radky.size()) + kKrokPrubehu - 1) / kKrokPrubehu);
    progress->SetRange(0, kroku);
    // Cancel is looked at by the interval alone: looked at for every hundredth of a file, the
    // window was drawn and its events drained a hundred times over, a fifteenth of a small
    // file's import, while the bar shows no more often than the interval anyway.
    progress->BeginWaitCursor();
    std::map<QString, QString> mapa;
    ImportDatZobrazeni zobrazeni(*progress, *DataCast<CDaoZulpasDataFirma>(m_data.get()));
    const auto ukazat = [&] { zobrazeni.Ukazat(stroj); };
    // The code lists stay as they are through the import: each exchange code is looked up once.
    VetaCiselnikPamet ciselniky;
    // Every employee's insurer record names one of the few insurers: each is looked up once
    // while no organisation is written.
    const CDaoZulpasDataFirma::PametOrganizaci organizace(*m_data);
    ImportDatPrepocet prepocet(stroj);
    m_importPrepocet = &prepocet;
    const auto konecPrepoctu = qScopeGuard([this] { m_importPrepocet = nullptr; });

    // The lines in the file's order, each logged as it comes. What is applied stays applied:
    // the records of one employee (a run of lines of his personal number) are stored together
    // with him as one unit (a savepoint), a firm record as one of its own, so that a failure
    // takes back only its own unit. The units are committed in batches of a few hundred
    // milliseconds of work, so that a commit costs once per batch, not once per employee: a
    // killed run leaves every employee whole, as stored or as he was, and loses at most the
    // batch not yet committed. Cancel, asked between two units, commits the batch first.
    const auto firemni = [](const RozdelenyRadek& p) {
        const qint32 id = ParseRecordId(p.pole.value(0));
        return id >= 100 && id <= 107;
    };
    CBoDavkyPracovniku davky(DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope(),
                             std::numeric_limits<qint32>::max(), CBoPruchodPracovniku::kDavkaMs);
    // The units stored in the open batch: the personal number the file gave and whether an
    // employee was stored (not for a firm record).
    std::vector<std::pair<QString, bool>> vDavce;
    // The employees stored and committed: what a stopped import keeps.
    int ulozenych = 0;
    // A batch whose commit failed, or that a failure took with it: none of its units stays.
    const auto ztraceno = [&] {
        for (const auto& [osoba, zamestnanec] : vDavce) {
            log.WriteChyba(
                platform::formatPrintf(platform::tr(kImportDatPracovnikNeulozen), {osoba}));
        }
        if (!vDavce.empty())
            m_importChyba = 1;
        vDavce.clear();
    };
    const auto commit = [&] {
        try {
            davky.Commit();
            ulozenych += int(std::count_if(vDavce.begin(), vDavce.end(),
                                           [](const auto& jednotka) { return jednotka.second; }));
            vDavce.clear();
        } catch (const std::exception&) {
            ztraceno();
        }
    };
    qsizetype i = 0;
    const qsizetype pocet = qsizetype(radky.size());
    while (i < pocet && !zruseni.Zruseno()) {
        qsizetype konec = i + 1;
        if (!firemni(radky[size_t(i)]))
            while (konec < pocet && !firemni(radky[size_t(konec)]) &&
                   radky[size_t(konec)].pole.value(2) == radky[size_t(i)].pole.value(2))
                ++konec;
        const QString osoba = radky[size_t(i)].pole.value(2);
        bool krok = false;
        bool zamestnanec = false;
        try {
            davky.Jednotka([&] {
                for (qsizetype j = i; j < konec; ++j) {
                    RozdelenyRadek& p = radky[size_t(j)];
                    if (PrijmoutVetu(p.pole, p.radek, log))
                        ImportVeta(mapa, p.radek, p.pole, log);
                    stroj.GetVarovani().clear();
                    stroj.GetVarovani2().clear();
                    ukazat();
                    if ((j + 1) % kKrokPrubehu == 0 || j + 1 == pocet) {
                        progress->StepIt();
                        krok = true;
                    }
                }
                HlasitPrerusenehoPracovnika(log);
                zamestnanec = stroj.IsOtevren();
                if (!ZavritImportPracovnika())
                    throw std::runtime_error("the imported employee could not be stored");
            });
            vDavce.emplace_back(osoba, zamestnanec);
        } catch (const std::exception&) {
            // Nothing of this employee stays, neither in the database nor in the engine.
            stroj.ResetPracovnik();
            m_importKrok = CBoMzdyStroj::kStavHotovo;
            m_importChyba = 1;
            log.WriteChyba(
                platform::formatPrintf(platform::tr(kImportDatPracovnikNeulozen), {osoba}));
            if (davky.IsZtracena()) {
                ztraceno();
                davky.Opustit();
            }
        }
        i = konec;
        if (krok)
            zruseni.PoKroku();
        if (zruseni.Zruseno() || davky.IsPlna())
            commit();
    }
    commit();
    if (zruseni.Zruseno())
        log.WriteChyba(platform::tr(kImportDatZrusen).arg(ulozenych));
    progress->EndWaitCursor();
    progress.reset();
    log.Flush();
    logSoubor->Commit();
    // The file's lines, some twenty texts each, are given back on a worker thread: freed
    // here one by one, they held the clerk up by a twentieth of a new firm's import. The
    // worker starts once the employees' list is read again: freeing while the list was read,
    // it held the lock on the memory the list's rows were allocated from, and the list waited
    // for it, some forty milliseconds of a new firm's import of 10 000 employees.
    DokoncitImportPracovniku(true, logCesta, [&radky] {
        QThreadPool::globalInstance()->start(
            [uvolnit = std::move(radky)]() mutable { uvolnit = {}; });
    });
    if (zruseni.Zruseno() && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {platform::tr(kImportDatZrusen).arg(ulozenych)});
    return !zruseni.Zruseno();
}

void CZulpas40Doc::ZacitImportPracovniku()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    ClearImportFlags();
    ClearPendingWarnings();
    m_importKrok = CBoMzdyStroj::kStavHotovo;
    m_importCisla.clear();
    SetFirmaNazev(m_stav->GetFirmaNazev());
    m_importParam.Load(platform::SettingsStore(platform::SettingsScope::User),
                       CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings"));
}

QString CZulpas40Doc::OcistitOsobniCislo(const QString& osobniCislo)
{
    if (osobniCislo.startsWith(u'$'))
        return {};
    if (osobniCislo.startsWith(u'#'))
        return osobniCislo.mid(2);
    return osobniCislo;
}

void CZulpas40Doc::DokoncitImportPracovniku(bool ulozeno, const QString& logCesta,
                                            const std::function<void()>& poVyberu)
{
    ReloadCasovyStav(*DataCast<CDaoZulpasDataPrihlaseni>(m_data.get()), *m_stav);
    NacistVyber();
    if (poVyberu)
        poVyberu();
    if (ulozeno && m_importKmen && m_pLoginZpravy &&
        m_pLoginZpravy->AskQuestion(kImportDatPrepocet)) {
        QList<qint32> vsichni;
        DataCast<CDaoZulpasDataPracovnik>(m_data.get())
            ->LoadPracovnikIdList(m_stav->GetAktualni(), vsichni, false, false, false);
        CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
        // Every employee of the firm has his number's import mark settled, also one an earlier
        // import left while its recomputation was declined.
        for (const qint32 id : vsichni) {
            if (stroj.OpenPracovnik(id) != 0)
                continue;
            const QString ocisteno = OcistitOsobniCislo(stroj.m_pracovnik.osobni_cislo);
            if (ocisteno == stroj.m_pracovnik.osobni_cislo) {
                stroj.ResetPracovnik();
                continue;
            }
            stroj.m_pracovnik.osobni_cislo = ocisteno;
            if (!ZavritImportPracovnika())
                stroj.ResetPracovnik();
        }
        ComputePracovniciImportu(std::vector<qint32>(vsichni.begin(), vsichni.end()));
    }
    if (m_importChyba && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessageFile(kImportDatProblem, logCesta);
    ClearImportFlags();
}

int CZulpas40Doc::OnImportDat(QWidget* hlavni)
{
    if (!MuzeImportovat(bool(m_importDatDialog), kPrikazImportDat))
        return 0;
    if (m_stav->GetMinuleObdobi().rok != 0 && m_pLoginZpravy &&
        !m_pLoginZpravy->AskQuestion(kImportDatMinule))
        return 0;
    const std::optional<QString> soubor =
        m_importDatDialog(GetArchivSlozka(), KrokArchivace(hlavni));
    if (!soubor) {
        ReloadFirma();
        UpdateAllViews();
        return 0;
    }
    ImportDatFile(*soubor);
    UpdateAllViews();
    return 1;
}
