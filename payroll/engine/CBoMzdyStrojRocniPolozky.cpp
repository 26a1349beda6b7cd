// The payroll engine's declaration items of the yearly tax records and of the annual
// settlement's record of a year.

#include "common/CAoDanRok.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoRodinaS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>

namespace {

constexpr int kRocniPolozkyZuctovaniNelze = 15082;
constexpr int kRocniPolozkyChybiZaznam = 15985;
constexpr int kRocniPolozkyHodnota = 15986;
constexpr int kRocniPolozkyClen = 15987;
constexpr int kRocniPolozkyDvakrat = 15988;
constexpr int kRocniPolozkyProhlaseniNelzeRusit = 15989;

// Item codes that name a family member: a child, studies, a mortgage.
constexpr quint16 kKodDite = 2;
constexpr quint16 kKodStudium = 6;
constexpr quint16 kKodHypoteka = 7;

// Every month within its code's values, and no bit above the past-month mark: a child's
// relief knows 2 (with a ZTP/P card) at most; the declaration and the reliefs that the
// exchange files carry month by month use all four values.
bool rocniPolozkyHodnotyPlati(quint16 kod, qint32 maska)
{
    if ((quint32(maska) & ~quint32(0x00FFFFFF | CAoDanRok::kMinulyMesic)) != 0)
        return false;
    if (kod != kKodDite)
        return true;
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (GetMesicniPriznak(maska, mesic) > 2)
            return false;
    return true;
}

// The family member kind an item code needs (0: none): a child, a school, a lender.
quint8 rocniPolozkyDruhClena(quint16 kod)
{
    switch (kod) {
    case kKodDite:
        return CAoRodinaS::kDite;
    case kKodStudium:
        return CAoRodinaS::kSkola;
    case kKodHypoteka:
        return CAoRodinaS::kVeritel;
    default:
        return 0;
    }
}

// A child holding a ZTP/P card is a child.
quint8 rocniPolozkyDruhRodiny(quint8 pomer)
{
    return pomer == CAoRodinaS::kDiteZtpp ? CAoRodinaS::kDite : pomer;
}

CAoObdobi rocniPolozkyAktualni(const CBoMesicKontext* kontext)
{
    return kontext ? kontext->GetAktualniObdobi() : CAoObdobi();
}

CAoObdobi rocniPolozkyMinule(const CBoMzdyStroj& stroj)
{
    const CBoMesicKontext* kontext = stroj.FindKontext();
    return kontext ? kontext->GetMinuleObdobi() : CAoObdobi();
}

// Items stored into a record of the processed year follow the months of its declaration.
void rocniPolozkyUprav(const CBoMesicKontext* kontext, CAoDanRok& danRok)
{
    const CAoObdobi aktualni = rocniPolozkyAktualni(kontext);
    if (danRok.rok == aktualni.rok)
        danRok.UpravPolozky(aktualni.mesic);
}

// An item's number is one byte: an unnumbered item after number 255 of its code would wrap to
// 0, and the one after it would take number 1 again and be lost as a duplicate.
bool rocniPolozkyPlno(CAoDanRok* danRok, quint16 kod, quint8 cislo)
{
    return danRok && cislo == 0 && danRok->FindPolozkaCislo(kod, 255) != nullptr;
}

bool rocniPolozkyOdeber(CAoDanRok& danRok, const CAoProhlaseniPolozka& polozka)
{
    const auto it = std::find(danRok.polozky.begin(), danRok.polozky.end(), polozka);
    if (it == danRok.polozky.end())
        return false;
    danRok.polozky.erase(it);
    return true;
}

} // namespace

int CBoMzdyStroj::CheckRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka* polozka, int,
                                    quint16 kod, qint16& cislo_prisl, qint32& obdobi)
{
    if (pos == m_danRoky.end())
        return kRocniPolozkyChybiZaznam;
    if (!rocniPolozkyHodnotyPlati(kod, obdobi))
        return kRocniPolozkyHodnota;
    const quint8 druhClena = rocniPolozkyDruhClena(kod);
    if (druhClena != 0) {
        const auto clen = FindPolozkaId(quint16(cislo_prisl));
        if (cislo_prisl <= 0 || clen == m_rodina.end() ||
            rocniPolozkyDruhRodiny(clen->pomer) != druhClena)
            return kRocniPolozkyClen;
    }
    // One declaration per record, and one item per family member and code.
    for (const CAoProhlaseniPolozka& jina : pos->polozky) {
        if (&jina == polozka || jina.kod != kod)
            continue;
        if (kod == CAoDanRok::kKodProhlaseni || (druhClena != 0 && jina.cislo_prisl == cislo_prisl))
            return kRocniPolozkyDvakrat;
    }
    return 0;
}

int CBoMzdyStroj::CheckDeleteRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka& polozka)
{
    if (pos == m_danRoky.end())
        return kRocniPolozkyChybiZaznam;
    return polozka.kod == CAoDanRok::kKodProhlaseni ? kRocniPolozkyProhlaseniNelzeRusit : 0;
}

int CBoMzdyStroj::StoreRocniPolozka(DanRokPos pos, quint16 kod, quint8 cislo, qint16 cislo_prisl,
                                    qint32 obdobi, bool prepocitat, bool kontrola)
{
    int vysledek = 0;
    if (kontrola) {
        vysledek = CheckRocniPolozka(pos, nullptr, 1, kod, cislo_prisl, obdobi);
        if (vysledek != 0)
            return vysledek;
    }
    if (pos == m_danRoky.end())
        return vysledek;
    if (rocniPolozkyPlno(&*pos, kod, cislo))
        return kChybaPolozekProhlaseni;
    pos->AddPolozka(CAoProhlaseniPolozka{kod, cislo, cislo_prisl, obdobi});
    rocniPolozkyUprav(FindKontext(), *pos);
    if (prepocitat)
        PrepocetDane();
    return vysledek;
}

int CBoMzdyStroj::StoreRocniPolozkaKod(DanRokPos pos, CAoProhlaseniPolozka& polozka,
                                       qint16 cislo_prisl, qint32 obdobi, bool prepocitat,
                                       bool kontrola)
{
    int vysledek = 0;
    if (kontrola) {
        vysledek = CheckRocniPolozka(pos, &polozka, 1, polozka.kod, cislo_prisl, obdobi);
        if (vysledek != 0)
            return vysledek;
    }
    polozka.cislo_prisl = cislo_prisl;
    polozka.obdobi = obdobi;
    if (pos != m_danRoky.end())
        rocniPolozkyUprav(FindKontext(), *pos);
    if (prepocitat)
        PrepocetDane();
    return vysledek;
}

int CBoMzdyStroj::DeleteRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka& polozka,
                                     bool prepocitat, bool kontrola)
{
    int vysledek = 0;
    if (kontrola) {
        vysledek = CheckDeleteRocniPolozka(pos, polozka);
        if (vysledek != 0)
            return vysledek;
    }
    if (pos != m_danRoky.end())
        rocniPolozkyOdeber(*pos, polozka);
    if (prepocitat)
        PrepocetDane();
    return vysledek;
}

int CBoMzdyStroj::CheckZuctovaniRok(quint16 rok, quint8 hodnota)
{
    const CAoObdobi aktualni = rocniPolozkyAktualni(FindKontext());
    if (aktualni.mesic > 3 || rok + 1 != aktualni.rok)
        return kRocniPolozkyZuctovaniNelze;
    // A year without the own record has no settlement made yet.
    const CAoDanRok* vlastni = GetDanRok(rok);
    const quint16 zuctovani = vlastni ? vlastni->mesic_zuctovani : 0;
    const CAoObdobi minule = rocniPolozkyMinule(*this);
    if (zuctovani != 0) {
        const CAoObdobi vUziti = minule.rok != 0 ? minule : aktualni;
        if (vUziti.rok != aktualni.rok || GetObdobiKod(vUziti) != zuctovani)
            return kRocniPolozkyZuctovaniNelze;
    } else if (minule.rok != 0) {
        return kRocniPolozkyZuctovaniNelze;
    }
    return hodnota;
}

int CBoMzdyStroj::CheckZuctovaniPolozka(const CAoProhlaseniPolozka*, int, quint16 rok, quint16,
                                        qint16&, qint32&)
{
    return CheckZuctovaniRok(rok, 0);
}

int CBoMzdyStroj::CheckDeleteZuctovaniPolozka(quint16 rok, const CAoProhlaseniPolozka&)
{
    return CheckZuctovaniRok(rok, 0);
}

int CBoMzdyStroj::StoreZuctovaniPolozka(quint16 rok, quint16 kod, quint8 cislo, qint16 cislo_prisl,
                                        qint32 obdobi, bool prepocitat, bool kontrola)
{
    if (kontrola) {
        const int vysledek = CheckZuctovaniPolozka(nullptr, 1, rok, kod, cislo_prisl, obdobi);
        if (vysledek != 0)
            return vysledek;
    }
    if (rocniPolozkyPlno(GetDanRokZuctovani(rok), kod, cislo))
        return kChybaPolozekProhlaseni;
    DanRokPos pos = FindDanRokPlatcePos(rok, CAoDanRok::kPlatceZuctovani);
    if (pos == m_danRoky.end())
        pos = InsertDanRok(CAoDanRok::CreateRok(rok, CAoDanRok::kPlatceZuctovani, false));
    pos->AddPolozka(CAoProhlaseniPolozka{kod, cislo, cislo_prisl, obdobi});
    if (prepocitat)
        PrepocetDane();
    return 0;
}

int CBoMzdyStroj::UpdateZuctovaniPolozka(quint16 rok, CAoProhlaseniPolozka& polozka,
                                         qint16 cislo_prisl, qint32 obdobi, bool prepocitat,
                                         bool kontrola)
{
    if (kontrola) {
        const int vysledek =
            CheckZuctovaniPolozka(&polozka, 1, rok, polozka.kod, cislo_prisl, obdobi);
        if (vysledek != 0)
            return vysledek;
    }
    polozka.cislo_prisl = cislo_prisl;
    polozka.obdobi = obdobi;
    if (prepocitat)
        PrepocetDane();
    return 0;
}

int CBoMzdyStroj::DeleteZuctovaniPolozka(quint16 rok, const CAoProhlaseniPolozka& polozka,
                                         bool prepocitat, bool kontrola)
{
    if (kontrola) {
        const int vysledek = CheckDeleteZuctovaniPolozka(rok, polozka);
        if (vysledek != 0)
            return vysledek;
    }
    if (CAoDanRok* zuctovani = GetDanRokZuctovani(rok))
        rocniPolozkyOdeber(*zuctovani, polozka);
    if (prepocitat)
        PrepocetDane();
    return 0;
}
