/*
 * Builds the "Zápočty" page, whose check boxes mostly stand for single bits reached through
 * Sumace() of the CBoKSlozPopis5Wiz in m_mapa. The private constructor lays out the boxes and the
 * public ones fill the controller, the group variant also keeping m_nZapocty. UpdateControls then
 * decides by mode: a single component is judged by its code, a group by its whole-group box and
 * m_nZapocty. Both branches end in NastavitIntervaly, which opens or closes the interval boxes
 * together.
 */
#include "forms/CUiKSlozPopis5Ppg.h"

#include "forms/ParametryFirmy.h"
#include "forms/SlozPopisOvladace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

using W5 = CBoKSlozPopis5Wiz;

// The interval boxes in window order.
constexpr int kIntervaly[] = {W5::kIdOmluvena, W5::kIdNahradaPrijmu,    W5::kIdVyloucena,
                              W5::kIdVyjmuti,  W5::kIdPoDuchodovemVeku, W5::kIdNemocenske};

bool jeInterval(quint16 kod)
{
    // Both ends belong to the range: 2000 and 2599 count as interval components, 1999 and 2600 do
    // not.
    return kod >= 2000 && kod <= 2599;
}

} // namespace

// The creation order of the boxes differs from the registration order in RegisterControls; the
// ids, not the positions, connect the two.
CUiKSlozPopis5Ppg::CUiKSlozPopis5Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    using namespace slozpopis;
    setWindowTitle(QStringLiteral("Zápočty"));
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    sloupec->addLayout(mrizka);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdPrescasy, QStringLiteral("Počítat do základu pro přesčasy")), 0,
        0);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdDalsiPlat, QStringLiteral("Počítat jako základ dalšího platu")),
        1, 0);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdPohotovost, QStringLiteral("Počítat do základu pro pohotovost")),
        2, 0);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdNekratit, QStringLiteral("Nekrátit podle Koef. úvazku")), 3, 0);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdVzdyCista, QStringLiteral("Počítat vždy do čisté mzdy")), 4, 0);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdNezobrazovat, QStringLiteral("Nezobrazovat na zápočtovém listu")),
        0, 1);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdMimoHrubou, QStringLiteral("Nepočítat do hrubé mzdy")), 1, 1);
    mrizka->addWidget(
        Zaskrtavatko(this, W5::kIdMinimalniMzda, QStringLiteral("Počítat do minimální mzdy")), 2,
        1);
    auto* ramec = new QGroupBox(QStringLiteral("Intervalové složky"), this);
    auto* intervaly = new QVBoxLayout(ramec);
    intervaly->addWidget(Zaskrtavatko(ramec, W5::kIdOmluvena, QStringLiteral("Omluvená absence")));
    auto* nahrada =
        Zaskrtavatko(ramec, W5::kIdNahradaPrijmu, QStringLiteral("Jen s náhradou příjmu"));
    intervaly->addWidget(nahrada);
    intervaly->setAlignment(nahrada, Qt::AlignLeft);
    nahrada->setContentsMargins(20, 0, 0, 0);
    intervaly->addWidget(Zaskrtavatko(ramec, W5::kIdVyloucena, QStringLiteral("Vyloučená doba")));
    intervaly->addWidget(
        Zaskrtavatko(ramec, W5::kIdVyjmuti, QStringLiteral("Vyjmutí z evidenčního stavu")));
    intervaly->addWidget(Zaskrtavatko(ramec, W5::kIdPoDuchodovemVeku,
                                      QStringLiteral("Doby odečitatelné po důchodovém věku")));
    intervaly->addWidget(Zaskrtavatko(ramec, W5::kIdNemocenske,
                                      QStringLiteral("Nemocenské dávky nahrazující ušlý příjem")));
    sloupec->addWidget(ramec);
    sloupec->addStretch();
    sloupec->addWidget(CelaSkupina(this));
}

CUiKSlozPopis5Ppg::CUiKSlozPopis5Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                                     quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext, bool skupina, qint32 zapocty)
    : CUiKSlozPopis5Ppg(data, stranky, kontext)
{
    // Only compared with zero, and only in group mode. The constructor for an existing component
    // leaves it at 0, which has no effect there because the code decides instead.
    m_nZapocty = zapocty;
    m_mapa.GetData().InitNew(obdobi, trida, podskupina, skupina);
}

CUiKSlozPopis5Ppg::CUiKSlozPopis5Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                                     const CAoPopisSlozka& definice,
                                     QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis5Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
}

// Twelve boxes bind to Sumace() with a different single bit each, so no two of them share a value.
// The map keeps the addresses, which is why Sumace() has to return a reference to lasting storage
// and not a temporary.
void CUiKSlozPopis5Ppg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    W5& d = m_mapa.GetData();
    // Registered as locked, and UpdateControls does not unlock it, so the page shows this value
    // without letting the user change it. The same holds for kIdMimoHrubou below.
    m_mapa.AddRule(W5::kIdMinimalniMzda, 80, &d.Sumace(0x80), nullptr, false, kStavLocked);
    m_mapa.AddRule(W5::kIdPrescasy, 80, &d.Sumace(0x100));
    m_mapa.AddRule(W5::kIdDalsiPlat, 80, &d.Sumace(0x40));
    m_mapa.AddRule(W5::kIdPohotovost, 80, &d.Sumace(0x1000));
    m_mapa.AddRule(W5::kIdNekratit, 80, &d.Sumace(0x2000));
    m_mapa.AddRule(W5::kIdVzdyCista, 80, &d.Sumace(0x4000));
    // The bits 0x01 to 0x20 belong to the six interval boxes listed in kIntervaly.
    // NastavitIntervaly tests 0x01 again by its number, so the two places must agree.
    m_mapa.AddRule(W5::kIdOmluvena, 80, &d.Sumace(0x01));
    m_mapa.AddRule(W5::kIdNahradaPrijmu, 80, &d.Sumace(0x02));
    m_mapa.AddRule(W5::kIdVyloucena, 80, &d.Sumace(0x04));
    m_mapa.AddRule(W5::kIdVyjmuti, 80, &d.Sumace(0x08));
    m_mapa.AddRule(W5::kIdPoDuchodovemVeku, 80, &d.Sumace(0x10));
    m_mapa.AddRule(W5::kIdNemocenske, 80, &d.Sumace(0x20));
    m_mapa.AddRule(W5::kIdMimoHrubou, 80, &d.m_mimoHrubou, nullptr, false, kStavLocked);
    m_mapa.AddRule(W5::kIdNezobrazovat, 80, &d.m_nezobrazovat);
    // The handler runs for the box that, in group mode, helps decide whether the interval boxes
    // are open.
    m_mapa.AddRule(W5::kIdCelaSkupina, 80, &d.m_celaSkupina, &W5::OnCelaSkupina);
}

void CUiKSlozPopis5Ppg::NastavitIntervaly(bool povolit)
{
    // The loop has to come first, because it sets all six boxes alike and would otherwise undo the
    // exception below. With `povolit` true and the 0x01 bit clear, five boxes end up open and "Jen
    // s náhradou příjmu" closed.
    for (const int id : kIntervaly)
        m_mapa.SetDisabled(id, !povolit);
    // "Jen s náhradou příjmu" only together with "Omluvená absence".
    if (povolit && m_mapa.GetData().Sumace(0x01) == 0)
        m_mapa.SetDisabled(W5::kIdNahradaPrijmu, true);
}

void CUiKSlozPopis5Ppg::UpdateControls()
{
    const W5& d = m_mapa.GetData();
    const bool skupina = d.IsSkupinovyRezim();
    // These two boxes apply to a single component only and are locked in group mode; the
    // whole-group box is the reverse.
    m_mapa.SetLocked(W5::kIdNekratit, skupina);
    m_mapa.SetLocked(W5::kIdVzdyCista, skupina);
    m_mapa.SetLocked(W5::kIdCelaSkupina, !skupina);
    // The three base boxes are open in both modes, whatever the code and whether or not the
    // whole-group box is ticked.
    for (const int id : {W5::kIdPrescasy, W5::kIdDalsiPlat, W5::kIdPohotovost})
        m_mapa.SetDisabled(id, false);
    // Only codes 5000 to 5999 may be hidden from the sheet: 5000 opens the box, 2100 or 6000
    // disables it. The interval boxes follow another range, so for one component the two are never
    // open together.
    m_mapa.SetDisabled(W5::kIdNezobrazovat, !(d.m_kod >= 5000 && d.m_kod <= 5999));
    if (skupina)
        NastavitIntervaly(d.IsCelaSkupina() && m_nZapocty != 0);
    else
        NastavitIntervaly(jeInterval(d.m_kod));
}
