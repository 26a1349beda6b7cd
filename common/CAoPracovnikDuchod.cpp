#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/RodneCislo.h"

#include <algorithm>

namespace {

// By the number of children raised, 0 to 5 or more; the pension insurance act puts three and
// four children in one group, for the base age and for the cap alike.
constexpr int kDuchodVekZeny[] = {57, 56, 55, 54, 54, 53};
constexpr int kDuchodVekZenyStrop[] = {65, 65, 64, 63, 63, 62};
// The last year of birth before which a woman's age begins to rise.
constexpr int kDuchodRokZeny[] = {1938, 1939, 1940, 1941, 1941, 1942};

void pracDuchodDoplnDatum(QStringView rodneCislo, COleDateTime& datumNarozeni)
{
    if (datumNarozeni.GetStatus() != COleDateTime::valid)
        datumNarozeni = DatumFromRodneCislo(rodneCislo);
}

// A man by the birth number when its month part is 50 or less.
bool pracDuchodMuzRC(QStringView rodneCislo)
{
    bool ok = false;
    const int mesic = rodneCislo.mid(2, 2).toInt(&ok);
    return (ok ? mesic : 0) <= 50;
}

// Age in months of a man born in the year.
int pracDuchodMesiceMuze(int rok)
{
    return std::min(60 * 12 + 2 * std::max(rok - 1935, 0), 65 * 12);
}

} // namespace

quint16 GetDuchodovyVek(QStringView rodneCislo, COleDateTime& datumNarozeni, quint8 pohlavi,
                        quint16 deti)
{
    pracDuchodDoplnDatum(rodneCislo, datumNarozeni);
    const int rok = datumNarozeni.GetStatus() == COleDateTime::valid ? datumNarozeni.GetYear() : 0;
    const bool muz = pohlavi == 1 ? true : pohlavi == 2 ? false : pracDuchodMuzRC(rodneCislo);
    const int c = std::min<int>(deti, 5);
    int mesice = 0;
    if (rok < 1936)
        mesice = muz ? 60 * 12 : kDuchodVekZeny[c] * 12;
    else if (rok > 1968)
        mesice = muz ? 65 * 12 : kDuchodVekZenyStrop[c] * 12;
    else if (muz)
        mesice = pracDuchodMesiceMuze(rok);
    else
        mesice = std::min({kDuchodVekZeny[c] * 12 + 4 * std::max(rok - kDuchodRokZeny[c], 0),
                           pracDuchodMesiceMuze(rok), kDuchodVekZenyStrop[c] * 12});
    return quint16(mesice / 12 * 100 + mesice % 12);
}

COleDateTime GetDatumDuchoduZVeku(QStringView rodneCislo, COleDateTime& datumNarozeni, quint16 vek,
                                  quint16 zkraceni)
{
    pracDuchodDoplnDatum(rodneCislo, datumNarozeni);
    if (datumNarozeni.GetStatus() != COleDateTime::valid)
        return InitDatumNull();
    int rok = datumNarozeni.GetYear() + vek / 100;
    int mesic = datumNarozeni.GetMonth() + vek % 100;
    const auto prenes = [&rok, &mesic] {
        rok += (mesic - 1) / 12;
        mesic = (mesic - 1) % 12 + 1;
    };
    prenes();
    rok -= zkraceni / 100 + (zkraceni % 100) / 12;
    const int odecist = (zkraceni % 100) % 12;
    if (odecist >= mesic) {
        mesic += 12;
        --rok;
    }
    mesic -= odecist;
    prenes();
    const int den = std::min(datumNarozeni.GetDay(), GetPocetDnuMesice(rok, mesic));
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

void GetDatumDuchoduVek(COleDateTime& datum, bool ulozenyVek, QStringView rodneCislo,
                        COleDateTime& datumNarozeni, quint8 pohlavi, quint16 deti, quint16& vek,
                        quint16 zkraceni)
{
    if (!ulozenyVek)
        vek = GetDuchodovyVek(rodneCislo, datumNarozeni, pohlavi, deti);
    datum = GetDatumDuchoduZVeku(rodneCislo, datumNarozeni, vek, zkraceni);
}

quint16 CAoPracovnik::GetDuchodVek() const
{
    if (duchod_vyp != 0)
        return quint16(duchod_vek);
    // A read never changes the record: the birth date is filled in on a copy.
    COleDateTime narozeni = datum_narozeni;
    return GetDuchodovyVek(rodne_cislo, narozeni, pohlavi, quint16(vychov_deti));
}

COleDateTime CAoPracovnik::GetDatumDuchodu() const
{
    if (duchod_vyp == 2)
        return duchod_nar;
    COleDateTime narozeni = datum_narozeni;
    return GetDatumDuchoduZVeku(rodne_cislo, narozeni, GetDuchodVek(), quint16(duchod_pos));
}
