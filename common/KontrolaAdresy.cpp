#include "common/KontrolaAdresy.h"

#include "common/CAoAdresa.h"
#include "common/CAoSeznamVarovani.h"
#include "common/Psc.h"

using namespace KontrolaAdresyKod;

namespace {

// The rules both checks share; warnings go to the list, the first error is returned (0 when
// none). `varovani` tells whether this call raised one.
class PravidlaAdresy
{
public:
    PravidlaAdresy(CAoSeznamVarovani& seznam, const CAoAdresaKontrola& adresa)
        : m_seznam(seznam), m_adresa(adresa)
    {
    }

    int Obec(bool povinna) const
    {
        if (m_adresa.obec ? m_adresa.obec->isEmpty() : povinna)
            return kChybiObec;
        return 0;
    }

    void CisloDomu()
    {
        if (m_adresa.cisdom_hod && (*m_adresa.cisdom_hod < 1 || *m_adresa.cisdom_hod > 9999))
            Varuj(kCisloDomuMimoRozsah);
    }

    int CisloOrient() const
    {
        if (!m_adresa.cisor_hod || *m_adresa.cisor_hod == 0)
            return 0;
        if (!m_adresa.ulice || m_adresa.ulice->isEmpty())
            return kCisloOrientBezUlice;
        if (*m_adresa.cisor_hod > 999)
            return kCisloOrientMimoRozsah;
        return 0;
    }

    int Pismeno() const
    {
        if (!m_adresa.cisor_pis || m_adresa.cisor_pis->isNull())
            return 0;
        if (!m_adresa.cisor_hod || *m_adresa.cisor_hod == 0)
            return kPismenoBezCisla;
        const QChar pismeno = *m_adresa.cisor_pis;
        if (pismeno < u'a' || pismeno > u'z')
            return kPismenoMimoRozsah;
        return 0;
    }

    void Psc()
    {
        if (!m_adresa.psc)
            return;
        const qint32 cislo = ParsePsc(*m_adresa.psc);
        if (cislo != 0 && (cislo < 10000 || cislo > 99999))
            Varuj(kPscMimoRozsah);
    }

    bool Varovano() const { return m_varovano; }
    int Pocet() const { return m_pocet; }

private:
    void Varuj(int kod)
    {
        m_pocet = m_seznam.AddVarovani(kod);
        m_varovano = true;
    }

    CAoSeznamVarovani& m_seznam;
    const CAoAdresaKontrola& m_adresa;
    bool m_varovano = false;
    int m_pocet = 0;
};

} // namespace

int KontrolaAdresy(CAoSeznamVarovani& kontroler, const CAoAdresaKontrola& adresa)
{
    PravidlaAdresy pravidla(kontroler, adresa);
    if (const int chyba = pravidla.Obec(true))
        return chyba;
    pravidla.CisloDomu();
    if (const int chyba = pravidla.CisloOrient())
        return chyba;
    if (const int chyba = pravidla.Pismeno())
        return chyba;
    pravidla.Psc();
    return kontroler.GetPocetVarovani();
}

int KontrolaAdresyStroje(CAoSeznamVarovani& stroj, const CAoAdresa* ulozena, bool plna,
                         const CAoAdresaKontrola& adresa, int pocatecniVysledek)
{
    PravidlaAdresy pravidla(stroj, adresa);
    if (const int chyba = pravidla.Obec(plna))
        return chyba;
    pravidla.CisloDomu();
    if (plna) {
        if (const int chyba = pravidla.CisloOrient())
            return chyba;
        if (const int chyba = pravidla.Pismeno())
            return chyba;
    }
    pravidla.Psc();
    if (plna && ulozena) {
        if (!adresa.trv_adr_prac)
            return kChybiPriznakTrvale;
        if (ulozena->trv_adr_prac && !*adresa.trv_adr_prac)
            return kTrvalouNelzeZrusit;
    }
    return pravidla.Varovano() ? (pravidla.Pocet() & 0xFF) : pocatecniVysledek;
}
