/*
 * Builds the page from one of three templates, chosen by the settlement year, and binds its boxes
 * to the settlement data. The constructor creates the controls and gives them their ids;
 * RegisterControls later adds rules for the same ids, so both must branch on the template in the
 * same way. The values live in the data object passed in, and the page shows and fills them
 * through m_mapa. The sign picture has no field behind it and is redrawn after each data exchange.
 */
#include "forms/CUiKZuctRok2Ppg.h"

#include "forms/CAoKZuctRokData.h"
#include "forms/ParametryFirmy.h"
#include "forms/ZuctRokOvladace.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The sign beside the difference: a black bar 10 x 2 (minus) or a black plus 10 x 10 on light
// grey; an empty picture for none.
QPixmap zuctRokZnamenko(int obrazek)
{
    QPixmap p(10, 10);
    // A value other than 0 gets the grey ground, even one that draws no bar below.
    p.fill(obrazek == 0 ? Qt::transparent : QColor(0xD4, 0xD0, 0xC8));
    QPainter malir(&p);
    // Both signs share the level bar in pixel rows 4 and 5. A plus adds the upright bar in columns
    // 4 and 5, so the two cross in the middle.
    if (obrazek == CAoKZuctRokData::kObrazekMinus || obrazek == CAoKZuctRokData::kObrazekPlus)
        malir.fillRect(0, 4, 10, 2, Qt::black);
    if (obrazek == CAoKZuctRokData::kObrazekPlus)
        malir.fillRect(4, 0, 2, 10, Qt::black);
    return p;
}

QComboBox* zuctRokSeznam(QWidget* rodic, QGridLayout* mrizka, int radek, const QString& popisek,
                         int id)
{
    mrizka->addWidget(new QLabel(popisek, rodic), radek, 0);
    auto* seznam = new QComboBox(rodic);
    SetDlgCtrlID(seznam, id);
    mrizka->addWidget(seznam, radek, 1);
    return seznam;
}

} // namespace

// Static, because the constructor needs the id for its base class before the page itself exists.
int CUiKZuctRok2Ppg::GetDialogId(int rokZuctovani)
{
    return zuctrok::Sablona(rokZuctovani, kIdd2004, kIdd2005, kIdd2006);
}

CUiKZuctRok2Ppg::CUiKZuctRok2Ppg(CAoKZuctRokData* data, QList<CUiXKontrolaPpg*>* stranky,
                                 const CBoFormKontext& kontext)
    : CUiKHromadnePpg(GetDialogId(zuctrok::RokStranek(kontext)), stranky, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    using zuctrok::Castka;
    setWindowTitle(QStringLiteral("Výpočet daně"));
    // The 2004 template sets neither flag, the 2005 one only od2005, the 2006 one both.
    const int sablona = GetTemplateId();
    const bool od2006 = sablona == kIdd2006;
    const bool od2005 = sablona != kIdd2004;
    auto* sloupec = new QVBoxLayout(this);

    auto* zaklad = new QGroupBox(QStringLiteral("Základ daně"), this);
    auto* z = new QGridLayout(zaklad);
    // The counter moves on only for a line that is added, so a line left out leaves no gap: the
    // §35c line lands in row 4 of the 2006 template and in row 3 of the 2005 one.
    int r = 0;
    Castka(zaklad, z, r++, 0, QStringLiteral("Dílčí základ daně:"), kIdDilciZaklad);
    Castka(zaklad, z, r++, 0, QStringLiteral("Nezdanitelné částky celkem:"), kIdNezdanCelkem);
    Castka(zaklad, z, r++, 0, QStringLiteral("Základ daně:"), kIdZakladDane);
    if (od2006)
        Castka(zaklad, z, r++, 0, QStringLiteral("Snížení daně (§35ba) celkem:"), kIdSlevyCelkem);
    if (od2005)
        Castka(zaklad, z, r++, 0,
               od2006 ? QStringLiteral("Zvýhodnění   (§35c)  celkem:")
                      : QStringLiteral("Úlevy na dani (§35c)  celkem:"),
               kIdZvyhodneniCelkem);
    sloupec->addWidget(zaklad);

    // The advances of the months on the left, the annual tax on the right.
    auto* dan = new QGroupBox(QStringLiteral("Zúčtování daně"), this);
    auto* d = new QGridLayout(dan);
    r = 0;
    Castka(dan, d, r++, 0,
           od2005 ? QStringLiteral("Úhrn měsíčních záloh na daň:")
                  : QStringLiteral("Úhrn sražených záloh na daň:"),
           kIdZalohy);
    if (od2006) {
        Castka(dan, d, r++, 0, QStringLiteral("Sleva (§35ba) "), kIdMesicniSlevy);
        Castka(dan, d, r++, 0, QStringLiteral("Úhrn po slevě:"), kIdZalohyPoSleve);
    }
    if (od2005) {
        Castka(dan, d, r++, 0, QStringLiteral("Sleva (§35c) "), kIdMesicniSlevyDeti);
        Castka(dan, d, r++, 0, QStringLiteral("Úhrn po slevě:"), kIdZalohyPoSleveDeti);
        Castka(dan, d, r++, 0, QStringLiteral("Daňový bonus:"), kIdVyplaceneBonusy);
    }
    // The right half starts again at row 0. It adds lines under the same conditions as the left
    // half, so the halves stay level: both bonus lines fall in row 5 for 2006 and in row 3 for
    // 2005.
    r = 0;
    Castka(dan, d, r++, 2, QStringLiteral("Vypočtená daň"), kIdDan);
    if (od2006) {
        Castka(dan, d, r++, 2, QStringLiteral("Sleva (§35ba) "), kIdSlevaUplatnena);
        Castka(dan, d, r++, 2, QStringLiteral("Úhrn po slevě:"), kIdDanPoSleve);
    }
    if (od2005) {
        Castka(dan, d, r++, 2, QStringLiteral("Sleva (§35c) "), kIdSlevaDetiUplatnena);
        Castka(dan, d, r++, 2, QStringLiteral("Úhrn po slevě:"), kIdDanPoSleveDeti);
        Castka(dan, d, r++, 2, QStringLiteral("Daňový bonus:"), kIdBonus);
    }
    sloupec->addWidget(dan);

    auto* vysledek = new QGroupBox(this);
    auto* v = new QGridLayout(vysledek);
    Castka(vysledek, v, 0, 0, QStringLiteral("Přeplatek (+)/Nedoplatek (-):"), kIdRozdil);
    // Kept in a member because ZobrazitZnamenko sets its picture directly; Qt deletes the label
    // with its group box.
    m_pZnamenko = new QLabel(vysledek);
    SetDlgCtrlID(m_pZnamenko, kIdZnamenko);
    v->addWidget(m_pZnamenko, 0, 2);
    Castka(vysledek, v, 1, 0, QStringLiteral("Oprava (+/-) [Kč]:"), kIdOprava);
    if (od2006) {
        // The two buttons share a parent, which is what makes Qt treat them as one exclusive pair.
        auto* opravaDane = new QRadioButton(QStringLiteral("Oprava (+/-) Daň po slevě"), vysledek);
        SetDlgCtrlID(opravaDane, kIdOpravaDane);
        v->addWidget(opravaDane, 2, 0, 1, 2);
        auto* opravaBonusu =
            new QRadioButton(QStringLiteral("Oprava (+/-) Daňový bonus"), vysledek);
        SetDlgCtrlID(opravaBonusu, kIdOpravaBonusu);
        v->addWidget(opravaBonusu, 3, 0, 1, 2);
    }
    sloupec->addWidget(vysledek);

    auto* objekty = new QGroupBox(this);
    auto* o = new QGridLayout(objekty);
    zuctRokSeznam(objekty, o, 0, QStringLiteral("Zdroj:"), CBoKZuctRok2Wiz::kIdZdroj);
    zuctRokSeznam(objekty, o, 1, QStringLiteral("Středisko:"), CBoKZuctRok2Wiz::kIdStred);
    zuctRokSeznam(objekty, o, 2, QStringLiteral("Činnost:"), CBoKZuctRok2Wiz::kIdCinnost);
    zuctRokSeznam(objekty, o, 3, QStringLiteral("Zakázka:"), CBoKZuctRok2Wiz::kIdZakazka);
    sloupec->addWidget(objekty);
    sloupec->addStretch();
    // Shown only in delete mode, where it ends the sheet with the removal.
    auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
    // In a dialog, Enter can press an auto-default button; without this line it could start the
    // removal.
    smazat->setAutoDefault(false);
    SetDlgCtrlID(smazat, 3);
    sloupec->addWidget(smazat, 0, Qt::AlignRight);
}

bool CUiKZuctRok2Ppg::OnInitDialog()
{
    const bool vysledek = CUiKHromadnePpg::OnInitDialog();
    AttachBarSlozky(m_mapa.GetData().GetZuctRok().kod);
    return vysledek;
}

void CUiKZuctRok2Ppg::RegisterControls()
{
    CUiKHromadnePpg::RegisterControls();
    CAoKZuctRokData& d = m_mapa.GetData().GetZuctRok();
    // The same flags as in the constructor. Rules are added here without asking whether the
    // control exists, so a condition changed in one place has to change in the other.
    const int sablona = GetTemplateId();
    const bool od2006 = sablona == kIdd2006;
    const bool od2005 = sablona != kIdd2004;
    const auto castka = [this](int id, KontrolaPole pole) {
        m_mapa.AddRule(id, 5, pole, nullptr, false, kStavDisabled);
    };
    // This amount uses rule kind 31 instead of 5, so it cannot go through the helper above.
    m_mapa.AddRule(kIdDilciZaklad, 31, &d.m_dilciZaklad, nullptr, false, kStavDisabled);
    castka(kIdNezdanCelkem, &d.m_nezdanCelkem);
    castka(kIdZakladDane, &d.m_zakladDane);
    if (od2006)
        castka(kIdSlevyCelkem, &d.m_slevyCelkem);
    if (od2005)
        castka(kIdZvyhodneniCelkem, &d.m_zvyhodneniDeti);
    castka(kIdZalohy, &d.m_zalohy);
    if (od2006) {
        castka(kIdMesicniSlevy, &d.m_mesicniSlevy);
        castka(kIdZalohyPoSleve, &d.m_zalohyPoSleve);
    }
    if (od2005) {
        castka(kIdMesicniSlevyDeti, &d.m_mesicniSlevyDeti);
        castka(kIdZalohyPoSleveDeti, &d.m_zalohyPoSleveDeti);
        castka(kIdVyplaceneBonusy, &d.m_vyplaceneBonusy);
    }
    castka(kIdDan, &d.m_dan);
    if (od2006) {
        castka(kIdSlevaUplatnena, &d.m_slevaUplatnena);
        castka(kIdDanPoSleve, &d.m_danPoSleve);
    }
    if (od2005) {
        castka(kIdSlevaDetiUplatnena, &d.m_slevaDetiUplatnena);
        castka(kIdDanPoSleveDeti, &d.m_danPoSleveDeti);
        castka(kIdBonus, &d.m_bonus);
    }
    castka(kIdRozdil, &d.m_rozdilZobrazeny);
    // The rule names no field: ZobrazitZnamenko picks the picture from GetZnamenko().
    m_mapa.AddRule(kIdZnamenko, 85);
    // Added without kStavDisabled, unlike the amounts above: this is the one amount box open for
    // typing.
    m_mapa.AddRule(kIdOprava, 5, &d.m_oprava);
    if (od2006) {
        // Both buttons are bound to one field, m_opravaBonusu; the second rule also passes the id
        // of the first button.
        m_mapa.AddRule(kIdOpravaDane, 81, &d.m_opravaBonusu);
        m_mapa.AddRule(kIdOpravaBonusu, 81, &d.m_opravaBonusu, nullptr, false, 0, kIdOpravaDane);
    }
    RegisterComboRules();
}

void CUiKZuctRok2Ppg::RegisterComboRules()
{
    CAoKZuctRokData& d = m_mapa.GetData().GetZuctRok();
    m_mapa.AddRule(CBoKZuctRok2Wiz::kIdZdroj, 53, &d.cislo_zdroj);
    m_mapa.AddRule(CBoKZuctRok2Wiz::kIdStred, 53, &d.cislo_stred);
    m_mapa.AddRule(CBoKZuctRok2Wiz::kIdCinnost, 53, &d.cislo_cinnost);
    m_mapa.AddRule(CBoKZuctRok2Wiz::kIdZakazka, 53, &d.cislo_zakazka);
}

void CUiKZuctRok2Ppg::DoDataExchange(CDataExchange* pDX)
{
    // The exchange runs first, because the sign is read from data that it may just have changed.
    CUiKHromadnePpg::DoDataExchange(pDX);
    ZobrazitZnamenko();
}

void CUiKZuctRok2Ppg::ZobrazitZnamenko()
{
    // With no sign, the transparent picture replaces the one shown before and so clears it.
    m_pZnamenko->setPixmap(zuctRokZnamenko(m_mapa.GetData().GetZuctRok().GetZnamenko()));
}

bool CUiKZuctRok2Ppg::OnKillActive()
{
    // A read-only page is left without reading anything back. Otherwise a ReadBack result other
    // than 0 makes this return false.
    if (m_mapa.GetData().IsReadOnly())
        return true;
    return GetVazba().ReadBack() == 0;
}
