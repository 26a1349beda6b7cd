#pragma once

#include "common/CAoUcetniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

// The controller of the accounting medium form: the accounting system, record format, file
// and document numbering, the current and connecting accounts, the fallback cost objects, the
// sign and turnover texts, and the two groups of its record layout (introductory and regular
// record). Every edit stays in the working copies until Save, which writes the medium and the
// differences of each layout group in one transaction.
class CBoKUmediaWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdSystem = 5615;
    static constexpr int kIdFormatVety = 5616;
    static constexpr int kIdSoubCis1 = 5629;
    static constexpr int kIdSoubCis2 = 5630;
    static constexpr int kIdDokladCis1 = 5611;
    static constexpr int kIdDokladCis2 = 5612;
    static constexpr int kIdDokladCis3 = 5613;
    static constexpr int kIdBeznyUcet = 5598;
    static constexpr int kIdBeznyMd = 5601;
    static constexpr int kIdBeznyDal = 5602;
    static constexpr int kIdSpojovaci = 5631;
    static constexpr int kIdSpojMd = 5632;
    static constexpr int kIdSpojDal = 5633;
    static constexpr int kIdZdroj = 5596;
    static constexpr int kIdStred = 5597;
    static constexpr int kIdCinnost = 5599;
    static constexpr int kIdZakazka = 5600;
    static constexpr int kIdOddelovac = 5617;

    static constexpr int kChybaCesta = 15422;
    static constexpr int kChybaJmenoSouboru = 15403;
    static constexpr int kChybaPripona = 15411;
    static constexpr int kChybaZdroj = 15558;
    static constexpr int kChybaStred = 15451;
    static constexpr int kChybaCinnost = 15452;
    static constexpr int kChybaZakazka = 15453;

    CBoKUmediaWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new medium of the accounting system with the system's defaults and default layout.
    void SetTypMedia(quint16 system);
    void LoadMedium(qint32 umediumId);
    void SetMediumId(CBoVector<CAoVetnaPolozka>& polozky) const;

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    // The credit side is negative only in the record format 1.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnDokladCis1Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);
    int OnDokladCis2Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);
    int OnDokladCis3Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);
    int OnSoubCis1Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);
    int OnSoubCis2Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);
    int OnBeznyUcetChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);
    int OnSpojovaciUcetChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p);

    // The working copy of group 1 (introductory) or 2 (regular).
    CBoVector<CAoVetnaPolozka>& GetSkupina(quint8 skupina)
    {
        return skupina == CAoVetnaPolozka::kHlavicka ? m_uvodni : m_bezne;
    }
    // Removes the first item of the group with the order and closes the gap; false when none.
    bool ZrusitPolozku(quint8 skupina, quint8 poradi);
    // Moves an item whose order was edited from `puvodni` to its new place.
    void PresunoutPolozku(quint8 skupina, quint8 puvodni);

    CAoUcetniMedium m_medium;
    CBoVector<CAoVetnaPolozka> m_uvodniNactene;
    CBoVector<CAoVetnaPolozka> m_uvodni;
    CBoVector<CAoVetnaPolozka> m_bezneNactene;
    CBoVector<CAoVetnaPolozka> m_bezne;
    quint16 m_system = 0;
    quint16 m_oddelovac = 1;
    quint16 m_formatVety = 0;
    qint32 m_zaporneObracene = 0;
    qint32 m_stranaDalZaporne = 0;
    qint32 m_zachovatZnamenko = 0;
    quint8 m_beznyUcet = 0;
    quint8 m_spojovaciUcet = 0;

private:
    void NacistRozlozeni();
};
