#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CBoKontrolaMapa.h"

class QFormLayout;
class QWidget;

// The control ids that the firm's and the unit's liability payment forms number differently.
struct PlatbaOknoIds
{
    int ucet = 0;
    int ustav = 0;
    int banka = 0;
    int bankaInfo = 0;
    int varSymb = 0;
    int konstSymb = 0;
    int specSymb = 0;
    int zdroj = 0;
    int stred = 0;
    int cinnost = 0;
    int zakazka = 0;
};

// The controls of a liability payment: method with priority, due day with days, the paying
// account and its bank, the symbols and the cost objects, one row each in `formular`.
void VytvoritPlatbaOvladace(QWidget* okno, QFormLayout* formular, const PlatbaOknoIds& ids);

// The shared control ids of the payment rows.
inline constexpr int kIdPlatbaNazev = 2230;
inline constexpr int kIdPlatbaZpusob = 2231;
inline constexpr int kIdPlatbaDny = 2232;
inline constexpr int kIdPlatbaSplatnost = 2233;
inline constexpr int kIdPlatbaPriorita = 2234;

// The rules of the payment rows, from the method to the cost objects, in the order of both
// forms; `W` is the firm's or the unit's payment controller.
template <class W>
void RegistrovatPlatbaPravidla(CBoKontrolaMapa<W>& mapa, W& data, const PlatbaOknoIds& ids)
{
    CAoKSrazkaAData& banka = data.m_banka;
    mapa.AddRule(kIdPlatbaZpusob, 54, &data.m_zpusob, &W::OnZpusobChanged);
    mapa.AddRule(kIdPlatbaPriorita, 54, &data.m_priorita);
    mapa.AddRule(kIdPlatbaSplatnost, 54, &data.m_splatnost, &W::OnSplatnostChanged);
    mapa.AddRule(kIdPlatbaDny, 7, &data.m_dny, nullptr, true, 0, 0, 3);
    mapa.AddRule(ids.ucet, 1, &banka.ucet, nullptr, true, 0, 0, 18);
    mapa.AddRule(ids.ustav, 30, &banka.ustav, &W::OnUstavChanged, true, 0, 0, 4);
    mapa.AddRule(ids.banka, 53, &banka.banka_id, &W::OnBankaChanged, false, 0, 0, 4);
    mapa.AddRule(ids.bankaInfo, 86, &banka.m_adresaBanky, nullptr, true, 0, 0, 4);
    mapa.AddRule(ids.varSymb, 1, &banka.varsymb, nullptr, false, 0, 0, 10);
    mapa.AddRule(ids.konstSymb, 1, &banka.konsymb, nullptr, false, 0, 0, 10);
    mapa.AddRule(ids.specSymb, 1, &banka.specsymb, nullptr, false, 0, 0, 10);
    mapa.AddRule(ids.zdroj, 53, &data.m_zdroj);
    mapa.AddRule(ids.stred, 53, &data.m_stred);
    mapa.AddRule(ids.cinnost, 53, &data.m_cinnost);
    mapa.AddRule(ids.zakazka, 53, &data.m_zakazka);
}
