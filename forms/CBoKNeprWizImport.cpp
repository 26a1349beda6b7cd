// The two exchange-record imports of absences under the older rules: one interval (record 20)
// and the absence minutes of the month's days (record 60).

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VetaPole.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKNeprWiz.h"
#include "forms/KontrolaKody.h"
#include "forms/PomerOdkazu.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The relation's switch "a shift on a public holiday earns wage compensation (imported
// data)": without it the holiday-compensation absences of an import are left out.
constexpr quint16 kPomerNahradaSvatekImport = 0x0800;

bool neprImportPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The open employee's relation that the record's reference names; null when none.
const CAoPracPomerS* neprImportPomer(const CBoFormKontext& kontext, CBoMzdyStroj& stroj,
                                     const QString& odkaz)
{
    const std::optional<quint16> cislo =
        CisloPomeruOdkazu(kontext, stroj, odkaz, stroj.GetPracMes());
    if (!cislo)
        return nullptr;
    for (const CAoPracPomerS& p : stroj.m_pomery)
        if (p.cislo_pp == *cislo)
            return &p;
    return nullptr;
}

// The component of fields 4 and 5: the code, or the component of the mnemonic.
quint16 neprImportKod(CAoVeta& veta, const CBoSlozkyStav& slozky)
{
    const quint16 kod = ParseWord(GetVetaPole(veta, 4), 0);
    return kod != 0 ? kod : slozky.FindKodByMnemo(GetVetaPole(veta, 5).trimmed());
}

bool neprImportKodNepritomnosti(quint16 kod)
{
    return kod >= 2000 && kod <= 2599;
}

bool neprImportBezNahradySvatku(const CBoSlozkyStav& slozky, quint16 kod,
                                const CAoPracPomerS& pomer)
{
    return slozky.GetVypocet(kod) == Vypocet::INT_SV_MINZK &&
           (pomer.zapoc_trvale & kPomerNahradaSvatekImport) == 0;
}

} // namespace

// ---- record 20: one interval ----

int CBoKNeprWiz::ImportInterval(const CAoVeta& vstup, const CAoImportParam* param)
{
    CAoVeta veta = vstup;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    // 1, 2. The relation and the component.
    const CAoPracPomerS* pomer = neprImportPomer(GetKontext(), stroj, GetVetaPole(veta, 3));
    if (!pomer)
        return kChybaBezIntervalu;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const quint16 kod = neprImportKod(veta, slozky);
    m_kodVety = kod;
    if (kod == 0 || !slozky.ExistsSlozka(kod))
        return kChybaNeznamyKod;
    // 3. Holiday compensation comes only for relations that take it from imported data; the
    // controller stays without an interval, which its check reports.
    if (neprImportBezNahradySvatku(slozky, kod, *pomer))
        return 0;
    if (!neprImportKodNepritomnosti(kod))
        return kChybaNeznamyKod;

    // 5. An insert or an edit looks for the component's absence within the reference's dates.
    m_existujici = 0;
    CBoNeprS* navazuje = nullptr;
    const QString akce = IsVetaPoleZadano(veta, 18, param) ? GetVetaPole(veta, 18) : QString();
    const bool vlozit = akce == u"I" || akce == u"i";
    const bool opravit = akce == u"E" || akce == u"e";
    CBoPracMes* pracMes = stroj.GetPracMes();
    CBoPomerMes* pomerMes = pracMes ? pracMes->FindPomer(pomer->cislo_pp) : nullptr;
    if ((vlozit || opravit) && pomerMes) {
        const QString odkaz = GetVetaPole(veta, 3);
        COleDateTime od = InitDatumNull();
        COleDateTime do_ = InitDatumNull();
        if (odkaz.startsWith(u'/')) {
            if (odkaz.size() >= 9)
                od = ParseDatumVeta(odkaz.mid(1, 8), InitDatumNull());
            if (odkaz.size() >= 18)
                do_ = ParseDatumVeta(odkaz.mid(10, 8), InitDatumNull());
        }
        const COleDateTime konecNeomezeny = InitDatum(2999, 12, 31);
        for (CBoNeprS& n : pomerMes->m_neprit) {
            if (n.odkud != 0)
                break;
            if (n.kod != kod)
                continue;
            const COleDateTime& konec = neprImportPlatne(n.konec) ? n.konec : konecNeomezeny;
            // A date the reference does not give counts as the earliest.
            const bool poOd = !neprImportPlatne(od) || !(konec < od);
            const bool predDo =
                neprImportPlatne(do_) ? !(do_ < n.zacatek) : !neprImportPlatne(n.zacatek);
            if (!poOd || !predDo)
                continue;
            navazuje = &n;
            break;
        }
        if (vlozit && navazuje) {
            // The record would enter the absence a second time: the check warns of it.
            m_existujici = 1;
            CBoInterval* interval = nullptr;
            const int vysledek = stroj.GetNeprInterval(interval, kod, pomer->cislo_pp, navazuje);
            if (vysledek != 0)
                return vysledek;
            SetInterval(interval);
            return 0;
        }
        if (vlozit)
            navazuje = nullptr;
    }
    CBoInterval* interval = nullptr;
    if (const int vysledek = stroj.GetNeprInterval(interval, kod, pomer->cislo_pp, navazuje);
        vysledek != 0)
        return vysledek;
    SetInterval(interval);

    // 6. The dates. A start that collides alone (the end not yet moved) is set with the
    // interval's length first.
    const bool odZadan = GetVetaPoleDatum(m_datumOd, veta, 6, param, InitDatumNull());
    const bool doZadan = GetVetaPoleDatum(m_datumDo, veta, 7, param, InitDatumNull());
    if (odZadan && neprImportPlatne(m_datumOd)) {
        int vysledek = interval->SetOd(m_datumOd);
        if (vysledek == kChybaKolize) {
            const qint32 dny = neprImportPlatne(m_datumDo) ? GetRozdilDnu(m_datumDo, m_datumOd) : 0;
            vysledek = interval->SetPocetDnu(quint16(dny));
            if (IsKodChyba(vysledek))
                return vysledek;
            vysledek = interval->SetOd(m_datumOd);
        }
        if (IsKodChyba(vysledek))
            return vysledek;
    }
    if (doZadan && neprImportPlatne(m_datumDo)) {
        if (const int vysledek = interval->SetDo(m_datumDo); IsKodChyba(vysledek))
            return vysledek;
    }
    // 7. The fields of the calculation method.
    if (const int vysledek = NactiPoleMetody(veta, param, slozky.GetVypocet(kod));
        IsKodChyba(vysledek))
        return vysledek;
    // 8. The cost assignment; empty texts give none.
    for (const auto& [pole, zmen] :
         {std::pair{15, &CBoKNeprWiz::ZmenStredisko}, std::pair{16, &CBoKNeprWiz::ZmenCinnost},
          std::pair{17, &CBoKNeprWiz::ZmenZakazka}}) {
        if (const int vysledek = (this->*zmen)(ParseLong(GetVetaPole(veta, pole), 0));
            IsKodChyba(vysledek))
            return vysledek;
    }
    return 0;
}

int CBoKNeprWiz::NactiPoleMetody(const CAoVeta& veta, const CAoImportParam* param, quint8 vypocet)
{
    const quint16 kod = m_interval->m_kod;
    int vysledek = 0;
    // Each step runs only while no error stands; a field not given is left as it is.
    const auto krok = [&vysledek](auto&& operace) {
        if (!IsKodChyba(vysledek))
            vysledek = operace();
    };
    const auto pole = [&](int index, qint32 vychozi, auto&& pouzij) {
        krok([&]() {
            qint32 hodnota = vychozi;
            return GetVetaPoleLong(hodnota, veta, index, param, vychozi) ? pouzij(hodnota) : 0;
        });
    };
    const auto prvniDen = [&](qint32 vychozi) {
        pole(8, vychozi, [this](qint32 v) { return ZmenPrvniDen(qint16(v)); });
    };
    // The last day counts only when the interval has more than one day by then.
    const auto posledniDen = [&](qint32 vychozi) {
        pole(9, vychozi, [this](qint32 v) {
            return m_interval->m_kalendarniDny >= 2 ? ZmenPosledniDen(qint16(v)) : 0;
        });
    };
    const auto doklad = [&]() { pole(13, -1, [this](qint32 v) { return ZmenDoklad(v); }); };
    const auto sazba = [&](qint32 vychozi) {
        pole(11, vychozi, [this](qint32 v) { return ZmenSazba(v); });
    };
    const auto sazbaProcenta = [&](qint32 vychozi) {
        pole(11, vychozi, [this](qint32 v) { return ZmenSazbaProcenta(double(v) / 100.0); });
    };
    const auto castka = [&]() { pole(11, 0, [this](qint32 v) { return ZmenCastka(v / 100); }); };
    // The record carries the daily base in hundredths of a crown.
    const auto vydelek = [&]() {
        pole(12, -1, [this](qint32 v) { return ZmenDenniZaklad(double(v) / 100.0); });
    };
    // Pay the benefits, not the loss of earnings.
    const auto platitDavky = [&]() {
        krok([this]() { return ZmenVolbaDavek(1); });
        krok([this]() { return ZmenVolba(1); });
    };
    const auto zdravotni = [&]() {
        pole(14, 0, [this](qint32 v) { return ZmenVolba(v == 1 ? 0 : 3); });
    };
    const auto davkaOstatni = [&]() {
        prvniDen(-1);
        pole(14, 0, [this](qint32 v) { return ZmenOsamely(v != 0); });
        krok([this]() {
            const qint32 velka =
                GetKontext().GetStavDefault().GetVelkaOrg(GetKontext().GetObdobi().rok, 0);
            return ZmenPlatiOrganizace(velka != 0);
        });
        krok([this]() { return ZmenNavazuje(true); });
        krok([this]() {
            m_navazuje2003 = 0;
            return m_interval->SetNavazuje2003(false);
        });
        krok([this]() {
            m_navazuje2007 = 0;
            return m_interval->SetNavazuje2007(false);
        });
        doklad();
        sazba(-1);
        vydelek();
    };

    switch (vypocet) {
    case Vypocet::INT_DAV_MINZ:
        if (kod == 2402 || kod == 2404) {
            prvniDen(-1);
            doklad();
            sazba(0);
            platitDavky();
            vydelek();
        } else {
            davkaOstatni();
        }
        krok([this]() { return ZmenNoveHlaseny(false); });
        break;
    case Vypocet::INT_DAV_MINNE:
        if (kod == 2450)
            davkaOstatni();
        else
            sazbaProcenta(-1);
        break;
    case Vypocet::INT_DOV_MINZKPUL:
    case Vypocet::INT_KRATD_MINZKPUL:
        prvniDen(2);
        posledniDen(2);
        break;
    case Vypocet::INT_SV_MINZK:
        prvniDen(-1);
        posledniDen(-1);
        sazbaProcenta(-1);
        break;
    case Vypocet::INT_VOJCV_MINZK:
        prvniDen(-1);
        posledniDen(-1);
        doklad();
        break;
    case Vypocet::INT_ZTR06_MINZ:
        prvniDen(-1);
        doklad();
        sazba(0);
        platitDavky();
        vydelek();
        break;
    case Vypocet::INT_VOJ_MINNE:
    case Vypocet::INT_VOJPR_MINNE:
        pole(14, 0, [this](qint32 v) {
            const int r = ZmenVolba(v == 0 ? 1 : 0);
            return IsKodChyba(r) ? r : ZmenOsamely(false);
        });
        break;
    case Vypocet::INT_NAHR_MINZK:
    case Vypocet::INTNAHR_PLAT_MINZK:
    case Vypocet::INT_EVIDD_MINZK:
        prvniDen(-1);
        posledniDen(-1);
        break;
    case Vypocet::INT_PROCNAHR_MINZK:
        prvniDen(-1);
        posledniDen(-1);
        sazbaProcenta(0);
        break;
    case Vypocet::INT_KC_MINZK:
        prvniDen(-1);
        posledniDen(-1);
        castka();
        break;
    case Vypocet::INT_NEPL_MINZK:
        prvniDen(-1);
        posledniDen(-1);
        zdravotni();
        break;
    case Vypocet::INT_PROCNAHR_MINNE:
        sazbaProcenta(0);
        break;
    case Vypocet::INT_KC_MINNE:
        castka();
        break;
    case Vypocet::INT_NEPL_MINNE:
        zdravotni();
        break;
    default:
        break;
    }
    return vysledek;
}

void CBoKNeprWiz::LoadFromVeta(const CAoVeta& veta)
{
    m_chybaImportu = 0;
    const int vysledek = ImportInterval(veta);
    if (IsKodChyba(vysledek))
        m_chybaImportu = vysledek;
}

// ---- record 60: the days of the month ----

bool CBoKNeprWiz::ImportDny(const CAoVeta& vstup, const QString& radek, CAoImportLog& log)
{
    CAoVeta veta = vstup;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    bool problem = false;
    const auto chybaVety = [&](int kod, const QString& argument) {
        QString text;
        GetMessageText(text, kod, argument);
        log.WriteChyba(text);
        if (!radek.isEmpty())
            log.WriteChyba(radek);
        problem = true;
        ClearResults();
        return true;
    };

    // 1 to 4. The relation, the component and the relation's month.
    const CAoPracPomerS* pomer = neprImportPomer(GetKontext(), stroj, GetVetaPole(veta, 3));
    if (!pomer)
        return chybaVety(kChybaBezIntervalu, {});
    const quint16 cisloPp = pomer->cislo_pp;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const quint16 kod = neprImportKod(veta, slozky);
    if (kod == 0 || !slozky.ExistsSlozka(kod) || !neprImportKodNepritomnosti(kod))
        return chybaVety(kChybaNeznamyKod, QString::number(kod));
    if (neprImportBezNahradySvatku(slozky, kod, *pomer))
        return false;
    CBoPracMes* pracMes = stroj.GetPracMes();
    CBoPomerMes* pomerMes = pracMes ? pracMes->FindPomer(cisloPp) : nullptr;
    if (!pomerMes)
        return chybaVety(kChybaBezIntervalu, {});

    // 6. The days of the period in use, read and checked before anything stored is removed:
    // a day whose absence exceeds its working time refuses the whole record.
    const CAoObdobi obdobi = GetKontext().GetObdobi();
    const int pocetDnu = GetPocetDnuMesice(obdobi.rok, obdobi.mesic);
    struct Den
    {
        COleDateTime datum;
        qint32 minuty = 0;
        QChar znacka;
        qint32 hodiny = 0;
    };
    std::vector<Den> dny;
    for (int d = 1; d <= pocetDnu; ++d) {
        Den den;
        den.datum = InitDatum(obdobi.rok, obdobi.mesic, d);
        const QString& pole = GetVetaPole(veta, 5 + d);
        den.minuty = std::max<qint32>(ParseLong(pole, 0), 0);
        if (!pole.isEmpty() && pole.front().isLetter())
            den.znacka = pole.front().toUpper();
        den.hodiny = pomerMes->GetHodinyDne(den.datum, kod);
        if (den.minuty > 0 && den.minuty > den.hodiny)
            return chybaVety(kChybaPrekroceniUvazku, FormatDatum(den.datum) + u'\n' +
                                                         FormatMinuty(den.hodiny) + u'\n' +
                                                         FormatMinuty(den.minuty));
        dny.push_back(den);
    }

    // 5. The component's entered absences of the relation month give way to the record's.
    for (bool dalsi = true; dalsi;) {
        dalsi = false;
        for (const CBoNeprS& n : pomerMes->m_neprit) {
            if (n.odkud != 0)
                break;
            if (n.kod != kod)
                continue;
            const std::size_t pred = pomerMes->m_neprit.size();
            stroj.DeleteNeprPomer(cisloPp, n.odkud, n.kod, n.cislo, false);
            dalsi = pomerMes->m_neprit.size() < pred;
            break;
        }
    }

    // 7. The walk over the days.
    m_cekajiciDen = InitDatumNull();
    qint16 prvni = -1;
    // A step's result: true when it failed (the error is logged and the interval dropped).
    const auto hlas = [&](int vysledek) {
        const qsizetype radku = log.GetPocetRadku();
        const int chyba = vysledek == kKodBezZpravy ? vysledek : WriteLog(vysledek, log, {});
        ClearCollectedResults();
        if (chyba != 0) {
            if (!radek.isEmpty())
                log.WriteChyba(radek);
            problem = true;
            ClearResults();
            return true;
        }
        if (log.GetPocetRadku() > radku && !radek.isEmpty())
            log.WriteVarovani(radek);
        return false;
    };
    const auto hotovo = [&](const QString& text) {
        log.WriteOk(text);
        if (!radek.isEmpty())
            log.WriteOk(radek);
        ClearResults();
    };
    const auto vlozeno = [&]() {
        QString text;
        GetMessageText(text, kZpravaVlozeno, {});
        return text;
    };
    const auto otevri = [&](const COleDateTime& datum) {
        m_cekajiciDen = datum;
        CBoInterval* interval = nullptr;
        const int vysledek = stroj.GetNeprInterval(interval, kod, cisloPp, nullptr);
        prvni = -1;
        if (hlas(vysledek) || vysledek != 0)
            return false;
        SetInterval(interval);
        m_datumOd = datum;
        return !hlas(interval->SetOd(datum));
    };
    const auto uloz = [&]() {
        if (hlas(Validate(1)))
            return;
        const QString text = vlozeno();
        if (!hlas(Save(1)))
            hotovo(text);
    };
    const auto zavri = [&](const COleDateTime& konec) {
        if (!hlas(m_interval->SetDo(konec)) && !hlas(m_interval->SetHodinyPrvniDen(prvni)))
            uloz();
    };
    const auto konecIntervalu = [&](const COleDateTime& datum) {
        return neprImportPlatne(m_cekajiciDen) ? m_cekajiciDen : SubtractDny(datum, 1);
    };
    const auto nepracovni = [&](const COleDateTime& datum) {
        m_cekajiciDen = datum;
        QString text;
        GetMessageText(text, kVarovaniNepracovniDen, {});
        log.WriteVarovani(text);
        if (!radek.isEmpty())
            log.WriteVarovani(radek);
    };
    // The first-day value of a partial day: the time worked for a sickness, else the absence.
    const auto castecny = [&](const Den& den) -> qint16 {
        if (kod >= 2300 && kod <= 2499)
            return qint16(den.minuty >= den.hodiny ? 0 : den.hodiny - den.minuty);
        return qint16(den.minuty);
    };

    for (const Den& den : dny) {
        if (den.minuty > 0 && den.minuty == den.hodiny) {
            m_cekajiciDen = den.datum;
            if (!m_interval)
                otevri(den.datum);
        } else if (den.minuty > 0) {
            m_cekajiciDen = InitDatumNull();
            if (!m_interval) {
                if (otevri(den.datum))
                    prvni = castecny(den);
                continue;
            }
            if (hlas(m_interval->SetDo(den.datum)))
                continue;
            if (m_interval->m_posledniDenCastecny) {
                if (!hlas(m_interval->SetHodinyPrvniDen(prvni)) &&
                    !hlas(m_interval->SetHodinyPosledniDen(qint16(den.minuty))))
                    uloz();
                continue;
            }
            // The last day takes no part time: the interval ends the day before and the
            // partial day starts the next one.
            m_interval->SetDo(SubtractDny(den.datum, 1));
            if (hlas(Validate(1)) || hlas(m_interval->SetHodinyPrvniDen(prvni)))
                continue;
            const QString text = vlozeno();
            if (hlas(Save(1)))
                continue;
            hotovo(text);
            if (otevri(den.datum))
                prvni = castecny(den);
        } else if (m_interval) {
            if (den.hodiny > 0) {
                zavri(konecIntervalu(den.datum));
            } else if (den.znacka == u'N') {
                nepracovni(den.datum);
            } else if (den.znacka == u'X') {
                zavri(konecIntervalu(den.datum));
                m_cekajiciDen = InitDatumNull();
            } else if (kod >= 2300) {
                nepracovni(den.datum);
            }
        } else if (den.hodiny == 0 && den.znacka == u'N') {
            otevri(den.datum);
        }
    }
    // 8. An absence running to the end closes at its last day, or at the month's end.
    if (m_interval && !dny.empty())
        zavri(neprImportPlatne(m_cekajiciDen) ? m_cekajiciDen : dny.back().datum);
    return problem;
}
