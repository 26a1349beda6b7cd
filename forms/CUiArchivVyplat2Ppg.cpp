/*
 * Builds a wizard page with a date field and two radio buttons, and leaves the rules to m_wiz,
 * which holds the current decision and judges the date. The constructor lays out the controls, and
 * initializePage puts both the controls and m_wiz back to the starting state. A click then goes
 * through vybrat into m_wiz, and isComplete reads it back from there. validatePage checks the date
 * last, when the wizard is about to leave the page.
 */
#include "forms/CUiArchivVyplat2Ppg.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizard>

namespace {

// The texts of the page's two layouts: settlement and advances.
struct TextyStranky
{
    const char* nadpis;
    const char* datum;
    const char* otazka;
    const char* provest;
};

// A kind other than kZalohy gets the settlement texts. The returned reference points to a static,
// so it stays valid after the call.
const TextyStranky& textyStranky(int druh)
{
    static const TextyStranky vyuctovani{
        "Výplata vyúčtování", "Datum výplaty:", "Chcete opravdu provést výplatu zúčtování?",
        "Provést výplatu"};
    static const TextyStranky zalohy{
        "Výplata záloh", "Datum výplaty záloh:", "Chcete opravdu provést výplatu záloh?",
        "Provést výplatu záloh"};
    return druh == CBoKArchivVyplatWiz::kZalohy ? zalohy : vyuctovani;
}

QDate naQDate(const COleDateTime& datum)
{
    // An invalid date becomes a null QDate, which QDateEdit::setDate ignores, so the control keeps
    // the date it had.
    if (datum.GetStatus() != COleDateTime::valid)
        return {};
    return QDate(datum.GetYear(), datum.GetMonth(), datum.GetDay());
}

} // namespace

CUiArchivVyplat2Ppg::CUiArchivVyplat2Ppg(int druh, const CBoCasovyStav& stav, QWidget* parent)
    : QWizardPage(parent), m_wiz(druh, stav)
{
    const TextyStranky& texty = textyStranky(druh);
    const int titulek = m_wiz.GetTitulekId();
    // Title id 0 means that m_wiz has no title of its own, and the built-in text is used instead.
    setTitle(titulek ? platform::tr(titulek) : QString::fromUtf8(texty.nadpis));

    auto* mrizka = new QGridLayout;
    auto* popisek = new QLabel(QString::fromUtf8(texty.datum), this);
    m_datum = new QDateEdit(this);
    m_datum->setCalendarPopup(true);
    m_datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    SetDlgCtrlID(m_datum, kIdDatum);
    popisek->setBuddy(m_datum);
    mrizka->addWidget(popisek, 0, 0);
    mrizka->addWidget(m_datum, 0, 1);

    auto* otazka = new QLabel(QString::fromUtf8(texty.otazka), this);
    m_provest = new QRadioButton(QString::fromUtf8(texty.provest), this);
    m_storno = new QRadioButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(m_provest, kIdProvest);
    SetDlgCtrlID(m_storno, kIdStorno);
    auto* skupina = new QButtonGroup(this);
    // The button ids are the decision codes themselves, so idClicked can hand its id straight to
    // vybrat.
    skupina->addButton(m_provest, CBoKArchivVyplatWiz::kProvest);
    skupina->addButton(m_storno, CBoKArchivVyplatWiz::kStorno);
    m_storno->setChecked(true);
    connect(skupina, &QButtonGroup::idClicked, this, [this](int id) { vybrat(id); });

    auto* obsah = new QVBoxLayout(this);
    obsah->addLayout(mrizka);
    obsah->addSpacing(12);
    obsah->addWidget(otazka);
    obsah->addWidget(m_provest);
    obsah->addWidget(m_storno);
    obsah->addStretch();
}

void CUiArchivVyplat2Ppg::initializePage()
{
    // wizard() is null while the page is not part of a wizard, and then there is no button to
    // rename.
    if (QWizard* sheet = wizard())
        sheet->setButtonText(QWizard::FinishButton, platform::tr(6173));
    // The two fonts must exist before the SetControlFont calls below use them.
    CreateDialogFonts(this, &m_tucne, &m_obycejne, 10);
    m_datum->setDate(naQDate(m_wiz.GetPredvoleneDatum()));
    // The decision and the radio button are set separately because idClicked reports user clicks
    // only; setChecked alone would leave m_wiz with the old decision.
    m_wiz.SetRozhodnuti(CBoKArchivVyplatWiz::kStorno);
    m_storno->setChecked(true);
    SetControlFont(m_storno, &m_tucne, &m_obycejne, true);
    SetControlFont(m_provest, &m_tucne, &m_obycejne, false);
}

void CUiArchivVyplat2Ppg::vybrat(int rozhodnuti)
{
    // Clicking the button that is already checked emits idClicked again; nothing has changed then,
    // so the fonts and the wizard are left alone.
    if (rozhodnuti == m_wiz.GetRozhodnuti())
        return;
    m_wiz.SetRozhodnuti(rozhodnuti);
    const bool provest = rozhodnuti == CBoKArchivVyplatWiz::kProvest;
    SetControlFont(m_provest, &m_tucne, &m_obycejne, provest);
    SetControlFont(m_storno, &m_tucne, &m_obycejne, !provest);
    // QWizard asks isComplete again only on this signal. Without it the Finish button would keep
    // its previous state after a click.
    Q_EMIT completeChanged();
}

bool CUiArchivVyplat2Ppg::isComplete() const
{
    return m_wiz.IsDokonceniPovoleno();
}

COleDateTime CUiArchivVyplat2Ppg::GetDatum() const
{
    const QDate datum = m_datum->date();
    return InitDatum(quint16(datum.year()), quint16(datum.month()), quint16(datum.day()));
}

bool CUiArchivVyplat2Ppg::validatePage()
{
    const COleDateTime datum = GetDatum();
    // Zkontrolovat returns 0 for an acceptable date, otherwise the string id of the reason. A
    // refusal keeps the page open and puts the focus on the date.
    if (const int zprava = m_wiz.Zkontrolovat(datum)) {
        QMessageBox box(QMessageBox::NoIcon, wizard() ? wizard()->windowTitle() : QString(),
                        platform::tr(zprava), QMessageBox::Ok, this);
        box.exec();
        m_datum->setFocus();
        return false;
    }
    // A date that is not a working day is a matter for the clerk, not an error: Yes accepts it, No
    // stays on the page.
    if (m_wiz.IsPracovniDen(datum))
        return true;
    return QMessageBox::question(this, wizard() ? wizard()->windowTitle() : QString(),
                                 platform::tr(CBoKArchivVyplatWiz::kNeniPracovniDen),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
