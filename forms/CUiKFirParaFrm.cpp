/*
 * Shows and edits one year of the firm's parameters and lets the history commands switch that
 * year. m_obdobi is the state the parts share: the constructor sets it from the current period,
 * OnHistorie replaces it, and LoadRok reads the data object by it. The command numbers are turned
 * into years in one place, rokPrikazu, which both the switching and the menu state use, so the
 * year checked is the year that would be loaded.
 */
#include "forms/CUiKFirParaFrm.h"

#include "forms/IKontrolaPristup.h"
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

namespace {

// The context is asked for its period only when it has a time state; otherwise the page starts
// with a default-constructed period.
CAoObdobi firParaAktualniObdobi(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return {};
    return kontext.GetAktualniObdobi();
}

} // namespace

// m_obdobi is initialised before m_mapa because the header declares them in that order. Both use
// Kontext(), which the base class has ready by then.
CUiKFirParaFrm::CUiKFirParaFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext), m_obdobi(firParaAktualniObdobi(Kontext())),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* sloupec = new QVBoxLayout(this);
    auto* velka = new QCheckBox(QStringLiteral("Velká organizace"), this);
    velka->setToolTip(QStringLiteral("Organizace nad 25 pracovníků"));
    // This box is added directly to the column, so its id is set by hand; the rows below hand
    // theirs to Radek.
    SetDlgCtrlID(velka, kIdVelkaOrg);
    sloupec->addWidget(velka);

    const MrizkaOkna mrizky(this, sloupec);
    QFormLayout* doba = mrizky.Formular(QStringLiteral("Pracovní doba"));
    mrizky.Radek(doba, QStringLiteral("Pracovní doba:"), new QComboBox(this), kIdPracDoba);
    mrizky.Radek(doba, QStringLiteral("Týdenní režim:"), new QComboBox(this), kIdTydenniRezim);
    mrizky.Radek(doba, QStringLiteral("Měsíční režim:"), new QComboBox(this), kIdMesicniRezim);

    QFormLayout* procenta = mrizky.Formular(QStringLiteral("Procenta"));
    mrizky.Radek(procenta, QStringLiteral("Procento náhrady svátku [%]:"), new QLineEdit(this),
                 kIdNahradaSvatku);
    mrizky.Radek(procenta, QStringLiteral("Procento náhrady překážky ze strany org. [%]:"),
                 new QLineEdit(this), kIdNahradaPrekazky);
    // The threshold for a worked shift is offered twice, as a time here and as a percentage in the
    // next row, each with a field of its own.
    mrizky.Radek(procenta, QStringLiteral("Směna je odpracována, pokud je Odpracováno [h:m]:"),
                 new QLineEdit(this), kIdSmenaMinut);
    mrizky.Radek(procenta, QStringLiteral("Směna je odpracována, pokud je Odpracováno [%]:"),
                 new QLineEdit(this), kIdSmenaProcent);
    mrizky.Radek(procenta, QStringLiteral("Procento zákonného pojištění zaměstnanců [%]:"),
                 new QLineEdit(this), kIdPojisteni);
    mrizky.Radek(procenta, QStringLiteral("Procento plateb do sociálního fondu (FKSP) [%]:"),
                 new QLineEdit(this), kIdFksp);
    mrizky.Radek(procenta, QStringLiteral("Procento výplaty dalších platů [%]:"),
                 new QLineEdit(this), kIdDalsiPlaty);

    QFormLayout* limity = mrizky.Formular(QStringLiteral("Roční limity"));
    mrizky.Radek(limity, QStringLiteral("Limit odpracované doby přesčas bez souhlasu [h:m]:"),
                 new QLineEdit(this), kIdPrescasBez);
    mrizky.Radek(limity, QStringLiteral("Limit odpracované doby přesčas se souhlasem [h:m]:"),
                 new QLineEdit(this), kIdPrescasSe);
    mrizky.Radek(limity, QStringLiteral("Limit doby pohotovosti mimo pracoviště [h:m]:"),
                 new QLineEdit(this), kIdPohotovostMimo);
    mrizky.Radek(limity, QStringLiteral("Limit doby pohotovosti na pracovišti [h:m]:"),
                 new QLineEdit(this), kIdPohotovostNa);
    sloupec->addStretch();
}

void CUiKFirParaFrm::OnInitialUpdate()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    CBoKFirParaWiz& data = m_mapa.GetData();
    // The data object is told about the guided step before LoadRok is called, and the flag is set
    // anew on each initial update, so it also goes back to false.
    data.m_krokovyRezim = pristup && pristup->IsGuidedStep();
    if (data.m_krokovyRezim)
        data.MarkModified();
    data.LoadRok(m_obdobi);
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKFirParaFrm::ReloadData()
{
    // Only the data object is refilled, for the year now in m_obdobi.
    m_mapa.GetData().LoadRok(m_obdobi);
}

void CUiKFirParaFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKFirParaWiz& data = m_mapa.GetData();
    // Five percentage fields share this handler. The percentage of a worked shift has the same
    // rule type, 10, but its own handler, as does the matching time.
    const auto procento = &CBoKFirParaWiz::OnProcento;
    m_mapa.AddRule(kIdVelkaOrg, 80, &data.m_velkaOrg);
    m_mapa.AddRule(kIdPracDoba, 54, &data.m_pracDoba);
    m_mapa.AddRule(kIdTydenniRezim, 54, &data.m_pracDen);
    m_mapa.AddRule(kIdMesicniRezim, 53, &data.m_pracMesic);
    m_mapa.AddRule(kIdNahradaSvatku, 10, &data.m_procNahrSv, procento);
    m_mapa.AddRule(kIdNahradaPrekazky, 10, &data.m_procPrekOrg, procento);
    m_mapa.AddRule(kIdSmenaMinut, 17, &data.m_smenaMinut, &CBoKFirParaWiz::OnSmenaMinut, false, 0,
                   1);
    m_mapa.AddRule(kIdSmenaProcent, 10, &data.m_smenaProcent, &CBoKFirParaWiz::OnSmenaProcent,
                   false, 0, 1);
    m_mapa.AddRule(kIdPojisteni, 10, &data.m_procKooper, procento);
    m_mapa.AddRule(kIdFksp, 10, &data.m_procPlFksp, procento);
    m_mapa.AddRule(kIdDalsiPlaty, 10, &data.m_procDalsiP, procento);
    // The yearly limits have a field but no handler.
    m_mapa.AddRule(kIdPrescasBez, 19, &data.m_limitPresc1);
    m_mapa.AddRule(kIdPrescasSe, 19, &data.m_limitPresc2);
    m_mapa.AddRule(kIdPohotovostMimo, 19, &data.m_limitPohMimo);
    const int rok = Kontext().GetCasovyStav() ? Kontext().GetRok() : 0;
    m_mapa.AddRule(kIdPohotovostNa, 19, &data.m_limitPohotNa, nullptr, false,
                   rok > kRokBezPohotovostiNaPracovisti ? kStavDisabled : 0);
}

int CUiKFirParaFrm::rokPrikazu(int prikaz) const
{
    // The distance from the first history command is the number of years to go back. With 2024 as
    // the current year, 44308 gives 2024, 44310 gives 2022 and 44332 gives 2000.
    const int aktualni = Kontext().GetCasovyStav() ? Kontext().GetAktualniObdobi().rok : 0;
    return aktualni - (prikaz - kCmdHistorie);
}

bool CUiKFirParaFrm::OnHistorie(int prikaz)
{
    // Returning false leaves m_obdobi and the controls untouched and tells the caller that the
    // command is not a history command.
    if (prikaz < kCmdHistorie || prikaz > kCmdHistorieMax)
        return false;
    // The new period must be stored first, because ReloadData reads the year from m_obdobi. Going
    // back to the current year gives its January, not the month the page started with.
    m_obdobi = CAoObdobi(1, quint16(rokPrikazu(prikaz)));
    RegisterControls();
    ReloadData();
    // ReloadData does not touch the controls, so without this call they would go on showing the
    // previous year.
    LoadControls();
    return true;
}

bool CUiKFirParaFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    // For a command outside the range both output flags stay as the caller set them.
    if (prikaz < kCmdHistorie || prikaz > kCmdHistorieMax)
        return false;
    OnUpdateHistorie(prikaz, povolen, zaskrtnut);
    return true;
}

void CUiKFirParaFrm::OnUpdateHistorie(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    // Only the years are compared. A page that starts on May 2024 therefore checks the command for
    // 2024, and the month makes no difference after a switch to January either.
    zaskrtnut = rokPrikazu(prikaz) == m_obdobi.rok;
    povolen = !zaskrtnut;
}
