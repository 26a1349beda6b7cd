/*
 * Lays out the "Účetnictví" page and binds it to the CBoKSlozPopis2Wiz inside m_mapa. The private
 * constructor creates the widgets, and the public ones then fill the controller, either for a
 * class and sub-group or from an existing definition. UpdateControls distinguishes two modes: for
 * a single component the whole-group box is locked, while in group mode that box decides whether
 * the accounting controls can be edited.
 */
#include "forms/CUiKSlozPopis2Ppg.h"

#include "forms/ParametryFirmy.h"
#include "forms/SlozPopisOvladace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The run that the group box governs: the display order, both accounts and cost distribution
// (reversed posting stays free).
constexpr int kPocetSkupinovych = 5;

} // namespace

// Creates the controls only; no value is loaded here, since the delegating constructors do that
// once this body has finished.
CUiKSlozPopis2Ppg::CUiKSlozPopis2Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    using namespace slozpopis;
    using W = CBoKSlozPopis2Wiz;
    setWindowTitle(QStringLiteral("Účetnictví"));
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    sloupec->addLayout(mrizka);
    auto* poradi = new QHBoxLayout;
    mrizka->addWidget(Popisek(this, QStringLiteral("Výběr účtů:")), 0, 0);
    poradi->addWidget(
        Prepinac(this, W::kIdCisloPrvni, QStringLiteral("Syntetický / Analytický - Název")));
    poradi->addWidget(
        Prepinac(this, W::kIdNazevPrvni, QStringLiteral("Název - Syntetický / Analytický")));
    mrizka->addLayout(poradi, 0, 1);
    Radek(mrizka, 1, 0, this, QStringLiteral("Účet Má-dáti:"),
          [this] { return Seznam(this, W::kIdUcetMd); });
    Radek(mrizka, 2, 0, this, QStringLiteral("Účet Dal:"),
          [this] { return Seznam(this, W::kIdUcetDal); });
    mrizka->setColumnStretch(1, 1);
    sloupec->addWidget(Zaskrtavatko(this, W::kIdDistribuce,
                                    QStringLiteral("Při účtování provádět distribuci nákladů")));
    sloupec->addWidget(Zaskrtavatko(
        this, W::kIdObracene, QStringLiteral("Účtovat s obráceným znaménkem (MD-DAL = DAL-MD)")));
    // The stretch takes the spare height, which pushes the whole-group box to the bottom edge of
    // the page.
    sloupec->addStretch();
    sloupec->addWidget(CelaSkupina(this));
}

CUiKSlozPopis2Ppg::CUiKSlozPopis2Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                                     quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext, bool skupina)
    : CUiKSlozPopis2Ppg(data, stranky, kontext)
{
    // Only this path passes on the group flag; the constructor for an existing component has no
    // such parameter.
    m_mapa.GetData().InitNew(obdobi, trida, podskupina, skupina);
}

CUiKSlozPopis2Ppg::CUiKSlozPopis2Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                                     const CAoPopisSlozka& definice,
                                     QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis2Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
}

void CUiKSlozPopis2Ppg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    using W = CBoKSlozPopis2Wiz;
    W& d = m_mapa.GetData();
    m_mapa.AddRule(W::kIdUcetMd, 53, &d.m_ucetMd);
    m_mapa.AddRule(W::kIdUcetDal, 53, &d.m_ucetDal);
    m_mapa.AddRule(W::kIdDistribuce, 80, &d.m_distribuce);
    m_mapa.AddRule(W::kIdObracene, 80, &d.m_obraceneZnamenko);
    // Both order buttons share m_poradi and the handler OnZobrazeniUctu, so a switch either way
    // runs the same code. The second names the first as its partner.
    m_mapa.AddRule(W::kIdCisloPrvni, 81, &d.m_poradi, &W::OnZobrazeniUctu);
    m_mapa.AddRule(W::kIdNazevPrvni, 81, &d.m_poradi, &W::OnZobrazeniUctu, false, 0,
                   W::kIdCisloPrvni);
    // The handler belongs to the box that opens and closes the other controls in group mode.
    m_mapa.AddRule(W::kIdCelaSkupina, 80, &d.m_celaSkupina, &W::OnCelaSkupina);
}

void CUiKSlozPopis2Ppg::UpdateControls()
{
    const CBoKSlozPopis2Wiz& d = m_mapa.GetData();
    // Outside group mode there is no group to apply the values to, so the box is locked.
    m_mapa.SetLocked(CBoKSlozPopis2Wiz::kIdCelaSkupina, !d.IsSkupinovyRezim());
    // In group mode the run starting at kIdCisloPrvni is disabled until the box is ticked, and
    // unticking it disables the run again. Outside group mode the run is left as registered. The
    // count is fixed at five, so a control added to the run needs kPocetSkupinovych raised, or the
    // last one drops out of it.
    if (d.IsSkupinovyRezim())
        m_mapa.SetDisabledRange(GetOkno(), CBoKSlozPopis2Wiz::kIdCisloPrvni, kPocetSkupinovych,
                                !d.IsCelaSkupina());
}
