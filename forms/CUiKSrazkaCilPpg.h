#pragma once

#include "forms/CAoKSrazkaSData.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CUiKHromadnePpg.h"

#include <QList>
#include <QtGlobal>
#include <functional>

class CAoKontrolaMapa;
class MrizkaOkna;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

// The common part of the deduction sheet's payment-method and payee pages: how and to whom a
// deduction is paid. The payment method decides which of the address and bank fields are
// shown and which may be typed; "Příjemce..." picks a payee organisation, "Založit nový ..."
// starts a new address or account, "Výplata..." copies the target of the employee's pay-out.
class CUiKSrazkaCilPpg : public CUiKHromadnePpg
{
public:
    static constexpr int kIdPoznamka = 4116;
    static constexpr int kIdPrijemce = 4135;
    static constexpr int kIdNovy = 4154;
    static constexpr int kIdVyplata = 4137;
    static constexpr int kIdPrijemceNazev = 4125;
    static constexpr int kIdUcet = 4141;
    static constexpr int kIdUstav = 4144;
    static constexpr int kIdBankaInfo = 4171;
    static constexpr int kIdVarSymb = 4145;
    static constexpr int kIdKonSymb = 4123;
    static constexpr int kIdSpecSymb = 4136;
    static constexpr int kIdObec = 4126;
    static constexpr int kIdPsc = 4133;
    static constexpr int kIdCast = 4119;
    static constexpr int kIdCisDom = 4122;
    static constexpr int kIdUlice = 4142;
    static constexpr int kIdOrient = 4127;
    static constexpr int kIdPosta = 4132;
    // The payee's bank account and address groups, placed by `mrizky`; the payment-method form
    // shows the same ones with the same ids.
    static void VytvoritUcetAAdresu(const MrizkaOkna& mrizky);
    // The payee menu's commands: insurance companies, pension funds, firms, persons, life
    // insurance companies.
    static constexpr int kCmdPojistovny = 44456;
    static constexpr int kCmdPenzijniFondy = 44457;
    static constexpr int kCmdFirmy = 44458;
    static constexpr int kCmdOsoby = 44459;
    static constexpr int kCmdZivotniPojistovny = 44460;
    // The question before a new address or account is started.
    static constexpr int kOtazkaNovy = 10093;

    // Picks an organisation of the kind (the flag: it must have a bank connection); 0 when
    // none was chosen.
    using VyberOrganizace = std::function<qint32(quint8 druh, bool sUctem)>;

    // Replaces the organisation picker (tests).
    void SetVyberOrganizace(VyberOrganizace vyber) { m_vyber = std::move(vyber); }

    void UpdateControls() override;
    // The multi-employee bar above the page, as on the sheet's first page.
    bool OnInitDialog() override;
    // The payee menu under the button, the choice of a payee of one kind, a new target and
    // the copy of the pay-out's target.
    void OnPrijemce();
    void OnPrijemceDruh(int prikaz);
    void OnNovy();
    void OnVyplata();

protected:
    CUiKSrazkaCilPpg(int sablona, CAoKSrazkaSData* data, QList<CUiXKontrolaPpg*>* stranky,
                     const CBoFormKontext& kontext);

    virtual CBoKSrazkaWiz& GetSrazkaWiz() = 0;
    // Builds the payee block; `sNaklady`: with "Trvale" and the four cost objects.
    void VytvoritPrvky(bool sNaklady);

    // The rules of the block, in the order the page binds them; the callbacks are the
    // deduction controller's. `alternativni`: the three symbols show the payee's short name,
    // tax number and company number.
    template <class Mapa> void RegistrovatCil(Mapa& mapa, bool sNaklady, bool alternativni);
    // The symbol rules for the binding the flag asks.
    template <class Mapa> void RegistrovatSymboly(Mapa& mapa, bool alternativni);

    CAoKSrazkaSData& m_data;

private:
    QPushButton* m_prijemce = nullptr;
    VyberOrganizace m_vyber;
};

template <class Mapa> void CUiKSrazkaCilPpg::RegistrovatSymboly(Mapa& mapa, bool alternativni)
{
    CAoKSrazkaSData& d = m_data;
    if (alternativni) {
        mapa.AddRule(kIdVarSymb, 1, &d.m_organizace.zkratka, nullptr, false, 1, 0, 10);
        mapa.AddRule(kIdKonSymb, 1, &d.m_organizace.dic, nullptr, false, 1, 0, 10);
        mapa.AddRule(kIdSpecSymb, 1, &d.m_organizace.ico_kod, nullptr, false, 1, 0, 10);
        return;
    }
    mapa.AddRule(kIdVarSymb, 1, &d.m_adresa.varsymb, nullptr, false, 1, 0, 10);
    mapa.AddRule(kIdKonSymb, 1, &d.m_adresa.konsymb, nullptr, false, 1, 0, 10);
    mapa.AddRule(kIdSpecSymb, 1, &d.m_adresa.specsymb, nullptr, false, 1, 0, 10);
}

template <class Mapa>
void CUiKSrazkaCilPpg::RegistrovatCil(Mapa& mapa, bool sNaklady, bool alternativni)
{
    using W = CBoKSrazkaWiz;
    CAoKSrazkaSData& d = m_data;
    CAoKSrazkaAData& a = d.m_adresa;
    mapa.AddRule(W::kIdZpusob, 55, &d.zpusob, &W::OnZpusob, true);
    mapa.AddRule(kIdPoznamka, 1, &d.m_radek1, nullptr, false, 0, 0, 35);
    mapa.AddRule(kIdPrijemce, 85, {}, nullptr, false, 1);
    mapa.AddRule(kIdNovy, 85, {}, nullptr, false, 1);
    mapa.AddRule(kIdPrijemceNazev, 1, &d.m_organizace.nazev, nullptr, false, 1);
    mapa.AddRule(kIdUcet, 1, &a.ucet, nullptr, true, 1, 0, 18);
    mapa.AddRule(kIdUstav, 30, &a.ustav, &W::OnUstav, true, 1, 0, 4);
    mapa.AddRule(W::kIdBanka, 53, &a.banka_id, &W::OnBanka, true, 1, 0, 4);
    mapa.AddRule(kIdBankaInfo, 86, &a.m_adresaBanky, nullptr, true, 0, 0, 4);
    RegistrovatSymboly(mapa, alternativni);
    mapa.AddRule(kIdObec, 21, &a.obec, nullptr, true, 1, 0, 48);
    mapa.AddRule(kIdPsc, 13, &a.psc, nullptr, false, 1, 0, 10);
    mapa.AddRule(kIdCast, 21, &a.cast_obce, nullptr, false, 1, 0, 48);
    mapa.AddRule(kIdCisDom, 7, &a.cisdom_hod, nullptr, false, 1, 1, 4);
    mapa.AddRule(W::kIdCisDomTyp, 80, &a.m_bEvidencni, &W::OnCisDomTyp);
    mapa.AddRule(kIdUlice, 21, &a.ulice, &W::OnUlice, false, 1, 0, 48);
    mapa.AddRule(kIdOrient, 23, &a.cisor, nullptr, false, 1, 0, 5);
    mapa.AddRule(kIdPosta, 21, &a.nazev_posty, nullptr, false, 1, 0, 40);
    mapa.AddRule(W::kIdStat, 54, &a.stat_kod, nullptr, false, 1);
    if (!sNaklady)
        return;
    mapa.AddRule(W::kIdTrvale, 80, &d.m_bTrvale, nullptr, false, 1);
    // The lists keep 32-bit signed item data; the source and job order ids are unsigned and
    // are bound through their signed counterpart.
    mapa.AddRule(W::kIdZdroj, 53, reinterpret_cast<qint32*>(&d.cislo_zdroj));
    mapa.AddRule(W::kIdStred, 53, &d.cislo_stred);
    mapa.AddRule(W::kIdCinnost, 53, &d.cislo_cinnost);
    mapa.AddRule(W::kIdZakazka, 53, reinterpret_cast<qint32*>(&d.cislo_zakazka));
}
