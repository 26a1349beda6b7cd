/*
 * Builds the monthly parameters form, loads one month into its controller and binds the fields to
 * it. Both public constructors run the private one first, which creates the widgets, and then load
 * the data with or without a period. RegisterControls reads that period to choose field states, so
 * the loading has to come before it. UpdateControls then decides on the discount switch alone.
 */
#include "forms/CUiKStavMesDlg.h"

#include "common/CAoObdobi.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <utility>

CUiKStavMesDlg::CUiKStavMesDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Měsíční parametry"));
    auto* sloupec = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, sloupec);
    // The dates cannot be typed over whatever their rule says: the widget itself is read-only, and
    // RegisterControls adds a disabled or locked state.
    const auto datum = [&](QFormLayout* formular, const QString& text, int id) {
        auto* pole = new QLineEdit(this);
        pole->setReadOnly(true);
        mrizky.Radek(formular, text, pole, id);
    };
    QFormLayout* vyuctovani = mrizky.Formular(QStringLiteral("Údaje o vyúčtování"));
    datum(vyuctovani, QStringLiteral("Datum výplaty:"), kIdVyuct);
    datum(vyuctovani, QStringLiteral("Datum výplaty (1.vyúčt.):"), kIdVyuctPred);
    datum(vyuctovani, QStringLiteral("Datum vyúčt. záloh:"), kIdVypZal);
    QFormLayout* procenta =
        mrizky.Formular(QStringLiteral("Procento náhrady zvýšených životních nákladů"));
    mrizky.Radek(procenta, QStringLiteral("Normální síla [%]:"), new QLineEdit(this), kIdProcNorm);
    mrizky.Radek(procenta, QStringLiteral("Smluvní síla [%]:"), new QLineEdit(this), kIdProcSml);
    // The titles are narrow strings with Czech letters, so the loop converts them with fromUtf8.
    // Each heads a form of its own, since the row label is the same for all four.
    const std::pair<const char*, int> kategorie[] = {
        {"Náhrada mzdy za dobu prac.nesch.", kIdKategorie1},
        {"Náhrada odměny z dohody za dobu prac.nesch.", kIdKategorie2},
        {"Snížený plat po dobu prac.nesch.", kIdKategorie3},
        {"Odměna ve snížené výši po dobu prac.nesch.", kIdKategorie4},
    };
    for (const auto& [titulek, id] : kategorie)
        mrizky.Radek(mrizky.Formular(QString::fromUtf8(titulek)),
                     QStringLiteral("Používat kategorii:"), new QComboBox(this), id);
    auto* slevaBox =
        new QGroupBox(QStringLiteral("Sleva na pojistném - sociální pojištění "), this);
    auto* sleva = new QVBoxLayout(slevaBox);
    auto* prepinac = new QCheckBox(QStringLiteral("Neuplatnit nárok na slevu na pojistném"), this);
    SetDlgCtrlID(prepinac, kIdSleva);
    sleva->addWidget(prepinac);
    // These two explanatory lines have no control id, so disabling the switch by its id leaves
    // them as they are.
    sleva->addWidget(new QLabel(QStringLiteral("např. likvidace zaměstnavatele"), this));
    sleva->addWidget(new QLabel(QStringLiteral("orgány státní správy apod."), this));
    sloupec->addWidget(slevaBox);
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKStavMesDlg::CUiKStavMesDlg(const CAoObdobi& obdobi, const CAoStavMes& mesic,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKStavMesDlg(kontext, parent)
{
    m_mapa.GetData().LoadStavMes(obdobi, mesic);
}

CUiKStavMesDlg::CUiKStavMesDlg(const CAoStavMes& mesic, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiKStavMesDlg(kontext, parent)
{
    m_mapa.GetData().LoadStavMesBezObdobi(mesic);
}

void CUiKStavMesDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKStavMesWiz& data = m_mapa.GetData();
    // Without a valid period the dates and both percentages are locked. With one, the percentages
    // get state 0 and the dates are merely disabled. The categories and the discount do not depend
    // on it here.
    const bool platne = data.IsObdobiPlatne();
    const quint32 datumy = platne ? kStavDisabled : kStavLocked;
    const quint32 procenta = platne ? 0 : kStavLocked;
    m_mapa.AddRule(kIdVyuct, 11, &data.m_vyuct, nullptr, true, datumy);
    m_mapa.AddRule(kIdVyuctPred, 11, &data.m_vyuctPred, nullptr, true, datumy);
    m_mapa.AddRule(kIdVypZal, 11, &data.m_vypZal, nullptr, true, datumy);
    m_mapa.AddRule(kIdProcNorm, 10, &data.m_procNorm, nullptr, false, procenta, 1);
    m_mapa.AddRule(kIdProcSml, 10, &data.m_procSml, nullptr, false, procenta, 1);
    // The ids run 5718, 5719, 5720 and 5722, so they cannot be computed from the index into
    // m_kategorie; each pair is written out.
    m_mapa.AddRule(kIdKategorie1, 55, &data.m_kategorie[0]);
    m_mapa.AddRule(kIdKategorie2, 55, &data.m_kategorie[1]);
    m_mapa.AddRule(kIdKategorie3, 55, &data.m_kategorie[2]);
    m_mapa.AddRule(kIdKategorie4, 55, &data.m_kategorie[3]);
    m_mapa.AddRule(kIdSleva, 80, &data.m_sleva);
    m_mapa.SetMessageControl(CBoKStavMesWiz::kChybaProcento, kIdProcNorm);
}

void CUiKStavMesDlg::UpdateControls()
{
    // The validity test stands first so that the two 2009 checks are made only on a valid period;
    // either of them is enough to enable the switch.
    const CBoKStavMesWiz& data = m_mapa.GetData();
    const bool rok2009 = data.IsObdobiPlatne() &&
                         (JeRok2009PredSrpnem(data.m_obdobi) || JeRok2009OdSrpna(data.m_obdobi));
    m_mapa.SetDisabled(kIdSleva, !rok2009);
}
