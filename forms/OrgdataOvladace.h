#pragma once

#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKontrolaMapa.h"

#include <QString>
#include <QtGlobal>

class QBoxLayout;
class QFormLayout;
class QWidget;

// The controls that every organisation form shares (the dialog of any kind and the firm's
// office pages): the organisation's own rows, the group "Adresa" and the group "Bankovní
// spojení", built by their control ids, and the rules that bind the two groups to the
// organisation controller.
namespace orgdata {

// Control ids of the shared groups.
inline constexpr int kIdText = 7001;
inline constexpr int kIdVyber = 7003;
inline constexpr int kIdUcetniKod = 7002;
inline constexpr int kIdKod = 7004;
inline constexpr int kIdSprava = CBoKOrgdataWiz::kIdSprava;
inline constexpr int kIdSymbolKZ = 7006;
inline constexpr int kIdPojistovna = CBoKOrgdataWiz::kIdPojistovna;
inline constexpr int kIdZkratka = 7008;
inline constexpr int kIdSymbolSZ = 7009;
inline constexpr int kIdOkres = CBoKOrgdataWiz::kIdOkres;
inline constexpr int kIdBanka = 7011;
inline constexpr int kIdCast = 7012;
inline constexpr int kIdCisloDomu = 7013;
inline constexpr int kIdDic = 7014;
inline constexpr int kIdIco = 7015;
inline constexpr int kIdKonsymb = 7016;
inline constexpr int kIdMisto = 7017;
inline constexpr int kIdNazev = 7018;
inline constexpr int kIdObec = 7019;
inline constexpr int kIdOrient = 7020;
inline constexpr int kIdEvidencni = 7021;
inline constexpr int kIdPosta = 7022;
inline constexpr int kIdPsc = 7023;
inline constexpr int kIdSpecsymb = 7024;
inline constexpr int kIdUcet = 7025;
inline constexpr int kIdUlice = 7026;
inline constexpr int kIdUstav = 7027;
inline constexpr int kIdVarsymb = 7028;
inline constexpr int kIdStatAdresy = 7029;
inline constexpr int kIdStat = 7030;
inline constexpr int kIdInfoBanky = 7031;
inline constexpr int kIdPredcisli2 = 7039;
inline constexpr int kIdPredcisli3 = 7040;
inline constexpr int kIdPredcisli1 = 7041;
inline constexpr int kIdExport = 7042;
inline constexpr int kIdUfo = 7043;
inline constexpr int kIdCisloFU = 7044;
inline constexpr int kIdNazevFU = 7045;
inline constexpr int kIdJina = 7046;

// The controls of a form, row by row.
class Rozvrh
{
public:
    explicit Rozvrh(QWidget* okno) : m_okno(okno) {}

    // The explanatory text at the top.
    void Text(QBoxLayout* sloupec, const QString& text);
    // A titled group whose rows the following calls fill.
    QFormLayout* Skupina(QBoxLayout* sloupec, const QString& nazev);
    void Edit(QFormLayout* skupina, const QString& popis, int id);
    void Combo(QFormLayout* skupina, const QString& popis, int id);
    void Popisek(QFormLayout* skupina, const QString& popis, int id, const QString& text = {});
    void Prepinac(QFormLayout* skupina, const QString& text, int id);
    // Two edits on one row (code and short name, account and bank code...).
    void Dvojice(QFormLayout* skupina, const QString& popis, int prvni, int druhy);
    // The tax office's number with its "UFO..." button and its name.
    void CisloFU(QFormLayout* skupina);
    // The groups "Adresa" and, when wanted, "Bankovní spojení"; the tax office's account
    // prefixes stand before its account number; the pension and life insurers have the
    // employer's symbols in a second column.
    void Adresa(QBoxLayout* sloupec);
    void Banka(QBoxLayout* sloupec, bool predcisli, bool zamestnavatel);

private:
    QWidget* m_okno;
};

// The state of a rule from the controller's display state: 0 editable, else disabled.
inline quint32 StavZobrazeni(const CBoKOrgdataWiz& data)
{
    return data.m_stavZobrazeni != 0 ? kStavDisabled : 0;
}

// The address rules, in the order of the group.
template <class Wiz>
void RegistrovatAdresu(CBoKontrolaMapa<Wiz>& mapa, Wiz& data, quint32 stav, quint32 stavTlacitka)
{
    CAoKSrazkaAData& a = data.GetAdresa();
    mapa.AddRule(kIdObec, 21, &a.obec, nullptr, true, stav, 0, 48);
    mapa.AddRule(kIdPsc, 13, &a.psc, nullptr, false, stav, 0, 10);
    mapa.AddRule(kIdCast, 21, &a.cast_obce, nullptr, false, stav, 0, 48);
    mapa.AddRule(kIdCisloDomu, 7, &a.cisdom_hod, nullptr, false, stav, 1, 4);
    mapa.AddRule(kIdEvidencni, 80, &a.m_bEvidencni, &CBoKOrgdataWiz::OnCisDomTyp, false,
                 stavTlacitka);
    mapa.AddRule(kIdUlice, 21, &a.ulice, &CBoKOrgdataWiz::OnUlice, false, stav, 0, 48);
    mapa.AddRule(kIdOrient, 23, &a.cisor, nullptr, false, stav, 0, 5);
    mapa.AddRule(kIdPosta, 21, &a.nazev_posty, nullptr, false, stav, 0, 40);
    mapa.AddRule(kIdStatAdresy, 54, &a.stat_kod);
}

// The bank rules; the pension and life insurers also bind the employer's three symbols.
template <class Wiz>
void RegistrovatBanku(CBoKontrolaMapa<Wiz>& mapa, Wiz& data, quint32 stav, int maxUcet,
                      bool zamestnavatel)
{
    CAoKSrazkaAData& a = data.GetAdresa();
    CAoKSrazkaOData& o = data.GetOrganizace();
    mapa.AddRule(kIdUcet, 1, &a.ucet, nullptr, true, stav, 0, maxUcet);
    mapa.AddRule(kIdUstav, 30, &a.ustav, &CBoKOrgdataWiz::OnUstav, true, stav, 0, 4);
    mapa.AddRule(kIdBanka, 53, &a.banka_id, &CBoKOrgdataWiz::OnBanka, false, stav, 0, 4);
    mapa.AddRule(kIdInfoBanky, 86, &a.m_adresaBanky, nullptr, true, 0, 0, 4);
    mapa.AddRule(kIdVarsymb, 1, &a.varsymb, nullptr, false, stav, 0, 10);
    if (zamestnavatel) {
        mapa.AddRule(kIdSymbolKZ, 1, &o.dic, nullptr, false, stav, 0, 10);
        mapa.AddRule(kIdOkres, 1, &o.zkratka, nullptr, false, stav, 0, 10);
        mapa.AddRule(kIdSymbolSZ, 1, &o.ico_kod, nullptr, false, stav, 0, 10);
    }
    mapa.AddRule(kIdKonsymb, 1, &a.konsymb, nullptr, false, stav, 0, 10);
    mapa.AddRule(kIdSpecsymb, 1, &a.specsymb, nullptr, false, stav, 0, 10);
}

// The tax office's number picked from the authorities' list: the number and the office's
// name go into the controller, which is then modified. False when nothing was chosen.
bool VybratFinancniUrad(QWidget* parent, CBoKOrgdataWiz& data);

} // namespace orgdata
