/*
 * Shows the amounts behind the tax base in one of three layouts, picked by the settlement year.
 * The constructor creates the controls of the chosen template, and RegisterControls binds them to
 * the settlement data, so the two must test the template in the same way. Some ids keep their
 * place in all layouts but change their caption, their source field or both. Nothing here writes
 * to the data, as the bound fields are disabled.
 */
#include "forms/CUiKZuctRok1Ppg.h"

#include "forms/CAoKZuctRokData.h"
#include "forms/ParametryFirmy.h"
#include "forms/ZuctRokOvladace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

// Being static, this can run in the constructor's initializer list, where the base class needs the
// template id before the page exists.
int CUiKZuctRok1Ppg::GetDialogId(int rokZuctovani)
{
    return zuctrok::Sablona(rokZuctovani, kIdd2004, kIdd2005, kIdd2006);
}

CUiKZuctRok1Ppg::CUiKZuctRok1Ppg(CAoKZuctRokData* data, QList<CUiXKontrolaPpg*>* stranky,
                                 const CBoFormKontext& kontext)
    : CUiKHromadnePpg(GetDialogId(zuctrok::RokStranek(kontext)), stranky, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    using zuctrok::Castka;
    setWindowTitle(QStringLiteral("Základ daně"));
    const int sablona = GetTemplateId();
    const bool od2006 = sablona == kIdd2006;
    auto* sloupec = new QVBoxLayout(this);

    auto* odpocty = new QGroupBox(QStringLiteral("Nezdanitelné částky"), this);
    auto* m = new QGridLayout(odpocty);
    int r = 0;
    Castka(odpocty, m, r++, 0, QStringLiteral("- Hodnota darů:"), kIdDary);
    Castka(odpocty, m, r++, 0, QStringLiteral("- Hodnota darů (povodně):"), kIdDaryPovodne);
    Castka(odpocty, m, r++, 0, QStringLiteral("- Úroky z úvěrů:"), kIdUroky);
    Castka(odpocty, m, r++, 0, QStringLiteral("- Zapl.příspěvky na penzijní přip.:"), kIdPenzijni);
    Castka(odpocty, m, r++, 0, QStringLiteral("- Zapl.příspěvky na životní pojišť.:"), kIdZivotni);
    Castka(odpocty, m, r++, 0, QStringLiteral("- Zapl.příspěvky člena odbor.org:"), kIdOdbory);
    // The exam fees have a control in the 2006 template alone, and RegisterControls adds their
    // rule under the same condition.
    if (od2006)
        Castka(odpocty, m, r++, 0, QStringLiteral("- Zapl.úhrady za zkoušky:"), kIdZkousky);
    // The second set of amounts starts again at row 0, from grid column 2, beside the first. It
    // fills rows 0 to 6; the first set reaches row 6 with the exam fees and row 5 without them.
    r = 0;
    // The id stays the same in all templates; the caption changes here and the source field
    // changes in RegisterControls.
    Castka(odpocty, m, r++, 2,
           od2006 ? QStringLiteral("- základní - na poplatníka:")
                  : QStringLiteral("- základní na poplatníka:"),
           kIdPoplatnik);
    Castka(odpocty, m, r++, 2, QStringLiteral("- na vyživované děti:"), kIdDeti);
    Castka(odpocty, m, r++, 2, QStringLiteral("- na manžela (manželku):"), kIdManzel);
    Castka(odpocty, m, r++, 2,
           od2006 ? QStringLiteral("- na invaliditu 1. a 2. stupně:")
                  : QStringLiteral("- na částečnou invaliditu:"),
           kIdInvalidita);
    Castka(odpocty, m, r++, 2,
           od2006 ? QStringLiteral("- na invaliditu 3. stupně:")
                  : QStringLiteral("- na plnou invaliditu:"),
           kIdPlnaInvalidita);
    Castka(odpocty, m, r++, 2, QStringLiteral("- na držitele průkazu ZTP/P"), kIdZtpp);
    Castka(odpocty, m, r++, 2, QStringLiteral("- z důvodu, že je studentem:"), kIdStudent);
    sloupec->addWidget(odpocty);

    auto* zuctovani = new QGroupBox(QStringLiteral("Zúčtování daně"), this);
    auto* z = new QGridLayout(zuctovani);
    r = 0;
    Castka(zuctovani, z, r++, 0, QStringLiteral("Dílčí základ daně:"), kIdDilciZaklad);
    Castka(zuctovani, z, r++, 0, QStringLiteral("Nezdanitelné částky celkem:"), kIdNezdanCelkem);
    Castka(zuctovani, z, r++, 0, QStringLiteral("Základ daně: (zaokrouhlený na stovky Kč dolů)"),
           kIdZakladDane);
    // The row advances only when a line is added, so no gap appears. The 2004 layout ends at row
    // 2, 2005 puts the child advantage total in row 3, and 2006 puts the credits in row 3 and that
    // total in row 4.
    if (od2006)
        Castka(zuctovani, z, r++, 0, QStringLiteral("Snížení daně (§35ba) celkem:"),
               kIdSlevyCelkem);
    if (sablona != kIdd2004)
        Castka(zuctovani, z, r++, 0,
               od2006 ? QStringLiteral("Zvýhodnění   (§35c)  celkem:")
                      : QStringLiteral("Úlevy na dani (§35c)  celkem:"),
               kIdZvyhodneniCelkem);
    sloupec->addWidget(zuctovani);
    sloupec->addStretch();
}

bool CUiKZuctRok1Ppg::OnInitDialog()
{
    const bool vysledek = CUiKHromadnePpg::OnInitDialog();
    // The bar is attached after the base class has set up the page, using the code from the same
    // settlement data that the rules show; the base class's result is returned unchanged.
    AttachBarSlozky(m_mapa.GetData().GetZuctRok().kod);
    return vysledek;
}

void CUiKZuctRok1Ppg::RegisterControls()
{
    CUiKHromadnePpg::RegisterControls();
    CAoKZuctRokData& d = m_mapa.GetData().GetZuctRok();
    const int sablona = GetTemplateId();
    const bool od2006 = sablona == kIdd2006;
    const bool od2005 = sablona != kIdd2004;
    // Amounts share rule type 5, have no change handler and start disabled. UpdateControls is
    // empty in this class, so the page itself never enables them.
    const auto castka = [this](int id, KontrolaPole pole) {
        m_mapa.AddRule(id, 5, pole, nullptr, false, kStavDisabled);
    };
    castka(kIdDary, &d.m_odpocetDary);
    castka(kIdDaryPovodne, &d.m_odpocetDaryPovodne);
    castka(kIdUroky, &d.m_odpocetUroky);
    castka(kIdPenzijni, &d.m_odpocetPenzijni);
    castka(kIdZivotni, &d.m_odpocetZivotni);
    castka(kIdOdbory, &d.m_odpocetOdbory);
    if (od2006)
        castka(kIdZkousky, &d.m_odpocetZkousky);
    // From the 2006 template on, the taxpayer's line reads the credit m_slevaPoplatnik; in the two
    // older ones it reads the allowance m_nezdanPoplatnik.
    castka(kIdPoplatnik, od2006 ? &d.m_slevaPoplatnik : &d.m_nezdanPoplatnik);
    // Children switch one template earlier than the rest: in the 2005 layout this line already
    // shows the advantage, while the taxpayer's line still shows the allowance.
    castka(kIdDeti, od2005 ? &d.m_zvyhodneniDeti : &d.m_nezdanDeti);
    castka(kIdManzel, od2006 ? &d.m_slevaManzel : &d.m_nezdanManzel);
    castka(kIdInvalidita, od2006 ? &d.m_slevaInvalidita : &d.m_nezdanInvalidita);
    castka(kIdPlnaInvalidita, od2006 ? &d.m_slevaPlnaInvalidita : &d.m_nezdanPlnaInvalidita);
    castka(kIdZtpp, od2006 ? &d.m_slevaZtpp : &d.m_nezdanZtpp);
    castka(kIdStudent, od2006 ? &d.m_slevaStudent : &d.m_nezdanStudent);
    // The partial base uses rule type 31, not the 5 built into the helper, and is therefore added
    // directly.
    m_mapa.AddRule(kIdDilciZaklad, 31, &d.m_dilciZaklad, nullptr, false, kStavDisabled);
    castka(kIdNezdanCelkem, &d.m_nezdanCelkem);
    castka(kIdZakladDane, &d.m_zakladDane);
    if (od2006)
        castka(kIdSlevyCelkem, &d.m_slevyCelkem);
    // The total is bound to the same field as kIdDeti, so in the 2005 and 2006 layouts both lines
    // show the same amount.
    if (od2005)
        castka(kIdZvyhodneniCelkem, &d.m_zvyhodneniDeti);
}
