#pragma once

#include "forms/CBoKRzdPrijemWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>
#include <array>

class CAoDanRok;
class CUiCalendarList;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabBar;
class QWidget;

// What the two dialogs of one yearly income record for the annual tax settlement share: the
// year, the months of income and the signed declaration, two tabs (incomes, children and
// reliefs; invalidity and studies) and the commands of their rows. The payer dialog lets the
// clerk copy another payer's confirmation; the own-income dialog shows the employer's own
// income read-only.
class CUiKRzdZakladDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdRok = 8021;
    static constexpr int kIdPlatce = 8133;
    static constexpr int kIdDic = 8134;
    static constexpr int kIdMesicOd = CBoKRzdPrijemWiz::kIdMesicOd;
    static constexpr int kIdMesicDo = CBoKRzdPrijemWiz::kIdMesicDo;
    static constexpr int kIdZalozky = 8166;
    static constexpr int kIdSmazat = 6;
    static constexpr int kVysledekSmazano = 6;
    static constexpr int kIdProhlaseni = 8132;
    static constexpr int kIdZalPrijem = 8136;
    static constexpr int kIdZalPojistne = 8137;
    static constexpr int kIdZalZaklad = 8138;
    static constexpr int kIdZaloha = 8139;
    // The note beside the advances: the sum before the reliefs, not the advances withheld.
    static constexpr int kIdZalohaVysvetleni = 48704;
    static constexpr int kIdNezPrijem = 8291;
    static constexpr int kIdNezPojistne = 8292;
    static constexpr int kIdNezZaklad = 8293;
    static constexpr int kIdSrazPrijem = 8294;
    static constexpr int kIdSrazPojistne = 8295;
    static constexpr int kIdSrazZaklad = 8296;
    static constexpr int kIdSrazka = 8297;
    static constexpr int kIdCastkaDeti = 8140;
    static constexpr int kIdPosunDeti = CBoKRzdPrijemWiz::kIdPosunDeti;
    static constexpr int kIdPosunStudii = CBoKRzdPrijemWiz::kIdPosunStudii;
    static constexpr int kIdCastkaInvalidita = 8155;
    static constexpr int kIdCastkaStudium = 8156;
    static constexpr int kIdPoplSleva = 8167;
    static constexpr int kIdDetiBonus = 8168;
    static constexpr int kIdDetiSleva = 8169;
    static constexpr int kIdPenzPpr = 8289;
    static constexpr int kIdKzivPpr = 8290;
    // The ten rows: their buttons (0 without one), month rows and names (0 without one).
    static constexpr std::array<int, 10> kIdTlacitka = {8132, 0,    8129, 8130, 8131,
                                                        8149, 8150, 8151, 8162, 8163};
    static constexpr std::array<int, 10> kIdMesice = {8135, 8142, 8152, 8153, 8154,
                                                      8143, 8144, 8145, 8158, 8159};
    static constexpr std::array<int, 5> kIdJmena = {8146, 8147, 8148, 8160, 8161};

    CBoKRzdPrijemWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice(int radek) const { return m_mesice.at(radek); }
    QTabBar* GetZalozky() const { return m_zalozky; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;

    // The row commands.
    void OnTlacitko(int radek);
    void OnSmazat();

protected:
    // `platce`: the payer dialog (name, tax number, one income column, delete button); else the
    // own-income dialog (three income columns, the employer's contributions).
    CUiKRzdZakladDlg(bool platce, const CBoFormKontext& kontext, QWidget* parent);
    // The record of the year (none: a new payer) of the period state's engine.
    void Pripojit(const CAoDanRok* rok, quint16 rokPrijmu);

private:
    void Vytvorit();
    QWidget* Radek(QWidget* rodic, int radek, const QString& text);

    bool m_bPlatce;
    CBoKontrolaMapa<CBoKRzdPrijemWiz> m_mapa;
    std::array<CUiCalendarList*, 10> m_mesice{};
    QTabBar* m_zalozky = nullptr;
    QWidget* m_zakladni = nullptr;
    QWidget* m_rozsirene = nullptr;
    QScrollBar* m_posunDeti = nullptr;
    QScrollBar* m_posunStudii = nullptr;
    QLabel* m_rok = nullptr;
};
