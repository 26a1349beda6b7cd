/*
 * Builds the firm page, ties its controls to fields of the data object held in m_mapa, and runs
 * the change of the processed period. The constructor creates the controls under their ids,
 * OnInitialUpdate fills the data object from the time state, and RegisterControls ties the same
 * ids to fields, so an id has to agree in both places. UpdateControls derives from the data and
 * the guided sequence what may be used. The period change bypasses the rules: it works on the time
 * state directly and, when it succeeds, asks the document for a new login.
 */
#include "forms/CUiKFirDataFrm.h"

#include "common/CAoObdobi.h"
#include "forms/IFirmaDokument.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/TlacitkoCislaDomu.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// With no document there is no sequence to wait for, so the answer is true. RegisterControls then
// disables the start of use, while UpdateControls, outside a guided step, leaves the lists free.
bool firDataSekvenceUkoncena()
{
    const IFirmaDokument* dokument = GetFirmaDokument();
    return !dokument || dokument->IsStepSequenceEnded();
}

// The period-choice dialog of the period change: the offered periods in a list.
std::optional<CAoObdobi> vybratObdobi(QWidget* rodic, const QList<CAoObdobi>& nabidka,
                                      const CAoObdobi& predvolba)
{
    // The dialog is modal and lives on the stack; the layout, the list and the buttons are its
    // children and go with it on return.
    QDialog dialog(rodic);
    dialog.setWindowTitle(QStringLiteral("Změna počítaného období"));
    auto* sloupec = new QVBoxLayout(&dialog);
    auto* seznam = new QListWidget(&dialog);
    // The rows keep the order of nabidka and must not be sorted, because the chosen row number is
    // used below as the index into it. Month 3 of year 2024 is shown as 3/2024.
    for (const CAoObdobi& obdobi : nabidka) {
        seznam->addItem(QStringLiteral("%1/%2").arg(obdobi.mesic).arg(obdobi.rok));
        // The row just added is the last one, so the preset found as the third item becomes row 2.
        // A preset that is not in the offer selects nothing here.
        if (obdobi == predvolba)
            seznam->setCurrentRow(seznam->count() - 1);
    }
    sloupec->addWidget(seznam);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    sloupec->addWidget(tlacitka);
    // OK without a current row, as with an empty offer, counts as a cancel; the current row is
    // then -1 and must not be used as an index.
    if (dialog.exec() != QDialog::Accepted || seznam->currentRow() < 0)
        return std::nullopt;
    return nabidka.value(seznam->currentRow());
}

} // namespace

// The base class is complete before m_mapa is built, which matters because the arguments of m_mapa
// already call GetOkno() and Kontext(). No field values are set here; they come from the data
// object later.
CUiKFirDataFrm::CUiKFirDataFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);

    QGridLayout* firma = mrizky.Skupina(QStringLiteral("Firma"));
    mrizky.Edit(firma, 0, 0, QStringLiteral("Verze dat firmy:"), kIdVerze, 0);
    mrizky.Edit(firma, 0, 2, QStringLiteral("&Firma:"), kIdZkratka, 20)
        ->setToolTip(QStringLiteral("Zkrácený název firmy"));
    mrizky.Edit(firma, 0, 4, QStringLiteral("Pracoviště č.:"), kIdCisloPrac, 2);
    mrizky.Pole(firma, 1, 0, QStringLiteral("Začátek:"), new QComboBox, kIdZacatekMesic);
    mrizky.Edit(firma, 1, 2, QString(), kIdZacatekRok, 4);
    mrizky.Pole(firma, 2, 0, QStringLiteral("Období:"), new QComboBox, kIdMesic);
    mrizky.Edit(firma, 2, 2, QString(), kIdRok, 4);
    auto* zmena = new QPushButton(QStringLiteral("Změna počítaného období..."));
    // Keeps Enter in a field from pressing this button if the page is placed inside a dialog.
    zmena->setAutoDefault(false);
    mrizky.Pole(firma, 2, 4, QString(), zmena, kCmdZmenaObdobi);
    connect(zmena, &QPushButton::clicked, this, [this] { OnZmenaObdobi(); });
    mrizky.Pole(firma, 3, 0, QStringLiteral("Nastavení:"), new QComboBox, kIdNastaveni);
    mrizky.Pole(firma, 3, 2, QString(), new QCheckBox(QStringLiteral("Angličtina")), kIdAnglictina);

    QGridLayout* org = mrizky.Skupina(QStringLiteral("Organizace"));
    mrizky.Edit(org, 0, 0, QStringLiteral("&Název:"), kIdNazev, 100, 3);
    mrizky.Edit(org, 1, 0, QStringLiteral("Rejstřík:"), kIdRejstrik, 100, 3);
    mrizky.Edit(org, 2, 0, QStringLiteral("&Místo:"), kIdMisto, 100, 3);
    mrizky.Edit(org, 3, 0, QStringLiteral("IČ:"), kIdIco, 35);
    mrizky.Pole(org, 3, 2, QStringLiteral("Stát:"), new QComboBox, kIdOrgStat);
    mrizky.Edit(org, 4, 0, QStringLiteral("DIČ:"), kIdDic, 35);
    mrizky.Pole(org, 4, 2, QString(), new QCheckBox(QStringLiteral("Fyzická osoba")), kIdFyzicka);

    QGridLayout* adresa = mrizky.Skupina(QStringLiteral("Adresa"));
    mrizky.Edit(adresa, 0, 0, QStringLiteral("&Obec:"), kIdObec, 48);
    OznacitPsc(mrizky.Edit(adresa, 0, 2, QStringLiteral("Pošta:"), kIdPsc, 10));
    mrizky.Edit(adresa, 1, 0, QStringLiteral("Část:"), kIdCast, 48);
    mrizky.Edit(adresa, 1, 2, QStringLiteral("Dom.čís.:"), kIdCisDom, 4);
    mrizky.Pole(adresa, 1, 4, QString(), NoveTlacitkoCislaDomu(), kIdCisDomTyp);
    mrizky.Edit(adresa, 2, 0, QStringLiteral("&Ulice:"), kIdUlice, 48);
    mrizky.Edit(adresa, 2, 2, QStringLiteral("Orient.čís:"), kIdOrient, 5);
    mrizky.Edit(adresa, 3, 2, QString(), kIdPosta, 40);
    mrizky.Pole(adresa, 3, 4, QStringLiteral("Stát:"), new QComboBox, kIdAdresaStat);

    QGridLayout* banka = mrizky.Skupina(QStringLiteral("Bankovní spojení"));
    mrizky.Edit(banka, 0, 0, QStringLiteral("Ú&čet:"), kIdUcet, 18);
    mrizky.Edit(banka, 0, 2, QString(), kIdUstav, 4);
    mrizky.Pole(banka, 0, 4, QStringLiteral("Banka:"), new QComboBox, kIdBanka);
    mrizky.Pole(banka, 1, 0, QString(), new QLabel, kIdBankaInfo, 5);
    mrizky.Edit(banka, 2, 0, QStringLiteral("Variab. symb.:"), kIdVarsymb, 10);
    mrizky.Edit(banka, 2, 2, QStringLiteral("Konst. symb.:"), kIdKonsymb, 10);
    mrizky.Edit(banka, 2, 4, QStringLiteral("Spec. symb.:"), kIdSpecsymb, 10);
    // The stretch takes up spare height, so the groups stay together at the top of a tall window.
    hlavni->addStretch();
}

void CUiKFirDataFrm::OnInitialUpdate()
{
    CBoKFirDataWiz& data = m_mapa.GetData();
    const bool krok = IsGuidedStepRunning();
    if (krok)
        data.MarkModified();
    // Without a time state nothing is loaded, and the base update runs on the data object as it
    // was constructed.
    if (const CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        data.LoadFromStav(*stav);
        // Whether the firm is new is asked only after the load, and the demo data goes on top of
        // what was loaded. An existing firm keeps its own values even when the page opens as a
        // guided step.
        if (krok && data.IsNovaFirma()) {
            // Override cursors are stacked, so this call needs its matching restore or the wait
            // cursor would stay over the whole application.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            data.NacistDemo(*stav);
            QApplication::restoreOverrideCursor();
        }
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKFirDataFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKFirDataWiz& data = m_mapa.GetData();
    // org and adr are references into the data object. Copies would hand the rules addresses of
    // locals that end with this method.
    CAoKSrazkaOData& org = data.GetOrganizace().GetOrganizace();
    CAoKSrazkaAData& adr = data.GetOrganizace().GetAdresa();
    // The start of use can be changed only while a new firm is being set up.
    const quint32 zacatek = firDataSekvenceUkoncena() ? kStavDisabled : 0;
    // This rule has no field; UpdateControls uses its id to lock the button.
    m_mapa.AddRule(kCmdZmenaObdobi, 85);
    m_mapa.AddRule(kIdVerze, 1, &data.m_verze, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZkratka, 1, &data.m_zkratka, &CBoKFirDataWiz::OnZkratka, true, 0, 0, 20);
    m_mapa.AddRule(kIdCisloPrac, 7, &data.m_cisloPrac, nullptr, false, 0, 0, 2);
    // Month and year of the start share one handler, so a change of either is treated as a change
    // of the whole start.
    m_mapa.AddRule(kIdZacatekMesic, 55, &data.m_zacatekMesic, &CBoKFirDataWiz::OnZacatek, true,
                   zacatek);
    m_mapa.AddRule(kIdZacatekRok, 7, &data.m_zacatekRok, &CBoKFirDataWiz::OnZacatek, true, zacatek,
                   0, 4);
    // The current period is displayed but disabled, because moving it takes the questions and the
    // new login of OnZmenaObdobi.
    m_mapa.AddRule(kIdMesic, 55, &data.m_mesic, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdRok, 7, &data.m_rok, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdNastaveni, 54, &data.m_nastaveni, &CBoKFirDataWiz::OnNastaveni);
    m_mapa.AddRule(kIdAnglictina, 80, &data.m_anglictina);
    // For the edits that give it, the last number repeats the one in the constructor, such as 100
    // here and 35 for kIdIco; change both together.
    m_mapa.AddRule(kIdNazev, 1, &org.nazev, nullptr, true, 0, 0, 100);
    m_mapa.AddRule(kIdRejstrik, 1, &data.m_rejstrik, nullptr, false, 0, 0, 100);
    m_mapa.AddRule(kIdMisto, 1, &org.misto, &CBoKFirDataWiz::OnMisto, true, 0, 0, 100);
    m_mapa.AddRule(kIdIco, 1, &org.ico_kod, &CBoKFirDataWiz::OnIco, false, 0, 0, 35);
    m_mapa.AddRule(kIdOrgStat, 54, &org.stat_kod);
    m_mapa.AddRule(kIdDic, 1, &org.dic, nullptr, false, 0, 0, 35);
    m_mapa.AddRule(kIdFyzicka, 80, &org.m_bVolba2, nullptr, true);
    m_mapa.AddRule(kIdObec, 21, &adr.obec, nullptr, true, 0, 0, 48);
    m_mapa.AddRule(kIdPsc, 13, &adr.psc, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdCast, 21, &adr.cast_obce, nullptr, false, 0, 0, 48);
    m_mapa.AddRule(kIdCisDom, 7, &adr.cisdom_hod, nullptr, false, 0, 1, 4);
    m_mapa.AddRule(kIdCisDomTyp, 80, &adr.m_bEvidencni);
    m_mapa.AddRule(kIdUlice, 21, &adr.ulice, &CBoKFirDataWiz::OnUlice, false, 0, 0, 48);
    m_mapa.AddRule(kIdOrient, 23, &adr.cisor, nullptr, false, 0, 0, 5);
    m_mapa.AddRule(kIdPosta, 21, &adr.nazev_posty, nullptr, false, 0, 0, 40);
    m_mapa.AddRule(kIdAdresaStat, 54, &adr.stat_kod);
    m_mapa.AddRule(kIdUcet, 1, &adr.ucet, nullptr, true, 0, 0, 18);
    m_mapa.AddRule(kIdUstav, 30, &adr.ustav, &CBoKFirDataWiz::OnUstav, true, 0, 0, 4);
    m_mapa.AddRule(kIdBanka, 53, &adr.banka_id, &CBoKFirDataWiz::OnBanka, false, 0, 0, 4);
    m_mapa.AddRule(kIdBankaInfo, 86, &adr.m_adresaBanky, nullptr, true, 0, 0, 4);
    m_mapa.AddRule(kIdVarsymb, 1, &adr.varsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdKonsymb, 1, &adr.konsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdSpecsymb, 1, &adr.specsymb, nullptr, false, 0, 0, 10);
    // Each message code is tied to the control it concerns. The start has two controls, and its
    // message goes to the month.
    m_mapa.SetMessageControl(CBoKFirDataWiz::kChybaZacatek, kIdZacatekMesic);
    m_mapa.SetMessageControl(CBoKFirDataWiz::kChybaZkratka, kIdZkratka);
    m_mapa.SetMessageControl(CAoKSrazkaOData::kChybiNazev, kIdNazev);
    m_mapa.SetMessageControl(CAoKSrazkaOData::kChybiMisto, kIdMisto);
}

void CUiKFirDataFrm::UpdateControls()
{
    CBoKFirDataWiz& data = m_mapa.GetData();
    // An orientation number needs a street, so its field is disabled while the street is empty and
    // freed once there is one.
    m_mapa.SetDisabled(kIdOrient, data.GetOrganizace().GetAdresa().ulice.isEmpty());
    // The state lists, the bank list and the period change wait for an established firm.
    const bool sada = IsGuidedStepRunning() || !firDataSekvenceUkoncena();
    // The same flag locks and frees, so a call made after the sequence has ended gives these
    // controls back.
    for (int id : {kIdOrgStat, kIdAdresaStat, kIdBanka, kCmdZmenaObdobi})
        m_mapa.SetLocked(id, sada);
    // The preset and the English flag are never offered.
    m_mapa.SetLocked(kIdNastaveni, true);
    m_mapa.SetLocked(kIdAnglictina, true);
}

bool CUiKFirDataFrm::Zeptat(int otazka)
{
    // A function set through SetOtazka replaces the message box and returns true for Yes;
    // AskResult reports Yes as 0, hence the comparison below.
    if (m_otazka)
        return m_otazka(otazka);
    return m_mapa.GetData().AskResult(otazka) == 0;
}

void CUiKFirDataFrm::Oznamit(int zprava)
{
    m_mapa.GetData().ShowError(zprava);
}

// Asks for the period, then for consent, then whether to include the employees, and only after
// that changes anything. Each early return leaves the time state without a call to
// ZmenitPocitaneObdobi.
void CUiKFirDataFrm::OnZmenaObdobi()
{
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    // A firm number of 0 ends the command silently, just as a missing time state does.
    if (!stav || stav->GetFirma() == 0)
        return;
    const QList<CAoObdobi> nabidka = CBoKFirDataWiz::GetNabidkaObdobi(*stav);
    const std::optional<CAoObdobi> obdobi =
        m_vyberObdobi ? m_vyberObdobi(nabidka, stav->GetAktualni())
                      : vybratObdobi(window(), nabidka, stav->GetAktualni());
    constexpr int kNeprovedeno = 15559;
    // Question 10303 is asked only when a period was chosen. Cancelling the choice and answering
    // No both end with the same message.
    if (!obdobi || !Zeptat(10303)) {
        Oznamit(kNeprovedeno);
        return;
    }
    // No to this question does not stop the change; it only passes false for the employees.
    const bool iPracovnici = Zeptat(10304);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int kod = CBoKFirDataWiz::ZmenitPocitaneObdobi(*stav, *obdobi, iPracovnici);
    // The cursor is restored before the result is examined, so an error message does not appear
    // under the wait cursor.
    QApplication::restoreOverrideCursor();
    // A non-zero result is itself the number of the message to show, and the current login is
    // kept.
    if (kod != 0) {
        Oznamit(kod);
        return;
    }
    // The firm opens in the new period at the next login; nothing is recomputed here.
    if (IFirmaDokument* dokument = GetFirmaDokument())
        dokument->PrihlasitZnovu();
}
