#include "common/CAoPomerOzpS.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Language.h"
#include "common/Money.h"

#include <cstdlib>

namespace {

constexpr int kOzpPrvniTitulek = 5523; // column 'A'
constexpr int kOzpPocetZamestnancu = 3199;
constexpr int kOzpPocetHodin = 3117;

bool IsOzpPismeno(char pismeno)
{
    return pismeno >= 'A' && pismeno <= 'R';
}

// The head-count columns, shown in hundredths of a person.
bool IsOzpPocet(char pismeno)
{
    return pismeno >= 'C' && pismeno <= 'F';
}

qint32 OzpPrepocet(qint64 minuty, qint32 fond)
{
    if (fond <= 0)
        return 0;
    return RoundToLong(double(minuty) * 100.0 / double(fond));
}

} // namespace

int GetOzpSloupecId(char pismeno)
{
    return IsOzpPismeno(pismeno) ? kOzpPrvniTitulek + (pismeno - 'A') : 0;
}

char GetOzpSloupec(int idTextu)
{
    if (idTextu < kOzpPrvniTitulek || idTextu > kOzpPrvniTitulek + ('R' - 'A'))
        return 0;
    return char('A' + (idTextu - kOzpPrvniTitulek));
}

QString GetOzpJednotka(char pismeno)
{
    if (!IsOzpPismeno(pismeno))
        return {};
    QString text;
    LoadStringJazyk(text, IsOzpPocet(pismeno) ? kOzpPocetZamestnancu : kOzpPocetHodin, 1);
    return text;
}

QString FormatOzpHodnota(char pismeno, qint32 hodnota)
{
    if (!IsOzpPismeno(pismeno))
        return {};
    const qint64 h = hodnota;
    if (IsOzpPocet(pismeno))
        return QStringLiteral("%1,%2").arg(h / 100).arg(std::llabs(h) % 100, 2, 10, QChar(u'0'));
    return QStringLiteral("%1,%2").arg(h / 60).arg(std::llabs(h) % 60 * 100 / 60, 2, 10,
                                                   QChar(u'0'));
}

CAoPomerOzpS::CAoPomerOzpS(quint16 mesic, quint16 stan_pdoba, qint32 fpracdhod_fpd,
                           qint32 pocetprac_fpd, qint32 odprachod_ph, qint32 odpraczps_ph,
                           qint32 odpracztp_ph, qint32 neodovhod_ph, qint32 neodovzps_ph,
                           qint32 neodovztp_ph, qint32 neoprehod_ph, qint32 neoprezps_ph,
                           qint32 neopreztp_ph, qint32 neonemhod_ph, qint32 neonemzps_ph,
                           qint32 neonemztp_ph)
    : mesic(mesic), stan_pdoba(stan_pdoba), fpracdhod_fpd(fpracdhod_fpd),
      pocetprac_fpd(pocetprac_fpd), odprachod_ph(odprachod_ph), odpraczps_ph(odpraczps_ph),
      odpracztp_ph(odpracztp_ph), neodovhod_ph(neodovhod_ph), neodovzps_ph(neodovzps_ph),
      neodovztp_ph(neodovztp_ph), neoprehod_ph(neoprehod_ph), neoprezps_ph(neoprezps_ph),
      neopreztp_ph(neopreztp_ph), neonemhod_ph(neonemhod_ph), neonemzps_ph(neonemzps_ph),
      neonemztp_ph(neonemztp_ph)
{
}

bool CAoPomerOzpS::IsAfter(const CAoPomerOzpS& o) const
{
    if (mesic == 0 || o.mesic == 0)
        return mesic == 0 && o.mesic != 0;
    return mesic > o.mesic;
}

void CAoPomerOzpS::SetNovyMesic(const CAoPomerOzpS* predchozi)
{
    if (mesic != 0)
        return;
    const quint8 m = predchozi ? GetMesicFromKod(predchozi->mesic) : 0;
    if (m == 12)
        mesic = MakeObdobiKod(1, quint16(GetRokFromKod(predchozi->mesic) + 1));
    else if (predchozi && m < 12)
        mesic = quint16(predchozi->mesic + 1);
    else
        mesic = 1;
}

bool CAoPomerOzpS::IsInRangeObdobi(const CAoObdobi& prvni, const CAoObdobi& posledni) const
{
    return IsInRange(MakeObdobiKod(prvni.GetMesic(), prvni.GetRok()),
                     MakeObdobiKod(posledni.GetMesic(), posledni.GetRok()));
}

int CAoPomerOzpS::SetHodnoty(quint16 stan_pdoba_, qint32 pocet, qint32 odprachod_ph_,
                             qint32 odpraczps_ph_, qint32 odpracztp_ph_, qint32 neodovhod_ph_,
                             qint32 neodovzps_ph_, qint32 neodovztp_ph_, qint32 neoprehod_ph_,
                             qint32 neoprezps_ph_, qint32 neopreztp_ph_, qint32 neonemhod_ph_,
                             qint32 neonemzps_ph_, qint32 neonemztp_ph_, int pracovniDny)
{
    const CAoPomerOzpS novy(mesic, stan_pdoba_, 0, pocet > 0 ? 100 : 0, odprachod_ph_,
                            odpraczps_ph_, odpracztp_ph_, neodovhod_ph_, neodovzps_ph_,
                            neodovztp_ph_, neoprehod_ph_, neoprezps_ph_, neopreztp_ph_,
                            neonemhod_ph_, neonemzps_ph_, neonemztp_ph_);
    const qint32 fond = novy.ComputeFond(pracovniDny); // may refuse; nothing is changed then
    *this = novy;
    fpracdhod_fpd = fond;
    return 0;
}

qint32 CAoPomerOzpS::ComputeFond(int pracovniDny) const
{
    return RoundToLong(double(stan_pdoba) * double(pracovniDny));
}

qint32 CAoPomerOzpS::GetPrepPocet(int pracovniDny) const
{
    return OzpPrepocet(qint64(odprachod_ph) + neodovhod_ph + neoprehod_ph + neonemhod_ph,
                       ComputeFond(pracovniDny));
}

qint32 CAoPomerOzpS::GetPrepPocetZps(int pracovniDny) const
{
    return OzpPrepocet(qint64(odpraczps_ph) + neodovzps_ph + neoprezps_ph + neonemzps_ph,
                       ComputeFond(pracovniDny));
}

qint32 CAoPomerOzpS::GetPrepPocetZtp(int pracovniDny) const
{
    return OzpPrepocet(qint64(odpracztp_ph) + neodovztp_ph + neopreztp_ph + neonemztp_ph,
                       ComputeFond(pracovniDny));
}

qint32 CAoPomerOzpS::GetHodnota(char pismeno, int pracovniDny) const
{
    switch (pismeno) {
    case 'A':
        return stan_pdoba;
    case 'B':
        return fpracdhod_fpd;
    case 'C':
        return GetFyzPocet();
    case 'D':
        return GetPrepPocet(pracovniDny);
    case 'E':
        return GetPrepPocetZps(pracovniDny);
    case 'F':
        return GetPrepPocetZtp(pracovniDny);
    case 'G':
        return odprachod_ph;
    case 'H':
        return odpraczps_ph;
    case 'I':
        return odpracztp_ph;
    case 'J':
        return neodovhod_ph;
    case 'K':
        return neodovzps_ph;
    case 'L':
        return neodovztp_ph;
    case 'M':
        return neoprehod_ph;
    case 'N':
        return neoprezps_ph;
    case 'O':
        return neopreztp_ph;
    case 'P':
        return neonemhod_ph;
    case 'Q':
        return neonemzps_ph;
    case 'R':
        return neonemztp_ph;
    default:
        return 0;
    }
}

QString CAoPomerOzpS::FormatHodnota(char pismeno, int pracovniDny) const
{
    return FormatOzpHodnota(pismeno, GetHodnota(pismeno, pracovniDny));
}
