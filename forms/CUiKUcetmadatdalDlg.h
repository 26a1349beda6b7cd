#pragma once

#include "forms/CBoKUcetmadatdalWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoUcet;
class QWidget;

// "Účetní osnova - detail účtu": one account of the chart of accounts. The configuration list
// opens it for the selected account or for a new debit or credit account and commits it
// after IDOK.
class CUiKUcetmadatdalDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12020;
    static constexpr int kIdNakladovy = 2186;
    static constexpr int kIdRozpocet = 2189;
    static constexpr int kIdPolozkovy = 2190;
    static constexpr int kIdRozsireni[4] = {2207, 2208, 2209, 2210};
    static constexpr int kIdDivize = 2219;
    static constexpr int kIdZdroj = 2193;
    static constexpr int kIdStredisko = 2221;
    static constexpr int kIdCinnost = 2182;
    static constexpr int kIdZakazka = 2195;
    static constexpr int kIdJmeno = 2184;
    static constexpr int kIdOsobniCislo = 2188;
    static constexpr int kIdKlasifikace = 2191;
    static constexpr int kIdZaznam = 2185;
    static constexpr int kIdKompetent = 2206;
    static constexpr int kIdDruh = 2183;
    static constexpr int kIdSskPolozky[2] = {2171, 2172};
    static constexpr int kIdZpPolozky[2] = {2173, 2174};
    static constexpr int kIdNeuctovat[3] = {2211, 2212, 2213};
    // Rows cash, address and bank account: synthetic and analytic item.
    static constexpr int kIdSrazkaPolozky[3][2] = {{2175, 2176}, {2177, 2178}, {2179, 2180}};
    static constexpr int kIdSkupina = 2192;
    static constexpr int kIdSynteticka = 2194;
    static constexpr int kIdAnalyticka = 2181;
    static constexpr int kIdKapitola = 2215;
    static constexpr int kIdParagraf = 2214;
    static constexpr int kIdPolozka = 2216;
    static constexpr int kIdPodpolozka = 2217;
    static constexpr int kIdNazev = 2187;
    static constexpr int kIdVydajovy = 2218;
    static constexpr int kIdSskTexty[2] = {2196, 2197};
    static constexpr int kIdZpTexty[2] = {2198, 2199};
    static constexpr int kIdSrazkaTexty[3][2] = {{2200, 2201}, {2202, 2203}, {2204, 2205}};

    // A new account of the side (1 debit, 2 credit).
    CUiKUcetmadatdalDlg(quint8 druh, const CBoFormKontext& kontext, QWidget* parent);
    // A stored account (`ucet` null when the catalogue does not hold it: side 0).
    CUiKUcetmadatdalDlg(quint8 druh, qint32 id, const CAoUcet* ucet, const CBoFormKontext& kontext,
                        QWidget* parent);

    CBoKUcetmadatdalWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The name and personal number only for an itemised account; each extension row only in
    // its mode (a mode-3 row not while it is not posted), its texts only for the item "Text".
    void UpdateControls() override;

private:
    explicit CUiKUcetmadatdalDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKUcetmadatdalWiz> m_mapa;
};
