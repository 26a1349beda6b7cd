/*
 * Shows a bar that a host form places before its own controls and that displays the state of a
 * bulk run. The constructor only builds the controls; CreateBar attaches them to the host and has
 * InitControls fill them once from the parameters. From then on data flows the other way, as a
 * click on the toggle writes the active flag back through m_pParam. That object is not owned here
 * and must outlive the bar's use of it.
 */
#include "forms/CUiHromadneDlgBar.h"

#include "forms/CAoHromadneParam.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kHromadneTextOperace = 6209; // 6210 to 6215 for the operations 1 to 6
// How long a tip stays (the longest the platform's tool tips allowed) and how wide it wraps.
constexpr int kHromadneTipDoba = 32767;
constexpr int kHromadneTipSirka = 256;

QString hromadneTip(const QString& text)
{
    // An empty text stays empty instead of becoming an empty paragraph, so Qt shows no tip at all.
    if (text.isEmpty())
        return QString();
    // The tip is rich text so that its width can be set; escaping makes characters such as <
    // appear as written, and pre-wrap keeps the line breaks. The text is inserted last, so a "%1"
    // inside it is not replaced.
    return QStringLiteral("<p style=\"white-space:pre-wrap; width:%1px\">%2</p>")
        .arg(kHromadneTipSirka)
        .arg(text.toHtmlEscaped());
}

} // namespace

CUiHromadneDlgBar::CUiHromadneDlgBar(const CBoFormKontext& kontext) : CUiKontextOkna(kontext)
{
    setFrameShape(QFrame::NoFrame);
    SetDlgCtrlID(this, kIdBar);
    auto* radek = new QHBoxLayout(this);
    radek->setContentsMargins(4, 4, 4, 4);
    m_pPrepinac = new QToolButton(this);
    m_pPrepinac->setCheckable(true);
    m_pPrepinac->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    SetDlgCtrlID(m_pPrepinac, kIdPrepinac);
    // clicked is not emitted by setChecked, so filling the bar in InitControls does not write to
    // the parameters.
    connect(m_pPrepinac, &QToolButton::clicked, this, [this] { OnHromadneClicked(); });
    m_pPopis = new QLabel(QStringLiteral("Operace/pracovník:"), this);
    SetDlgCtrlID(m_pPopis, kIdPopis);
    m_pText = new QLineEdit(this);
    m_pText->setReadOnly(true);
    m_pText->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(m_pText, kIdText);
    m_pInfo = new QToolButton(this);
    m_pInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_pInfo->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(m_pInfo, kIdInfo);
    radek->addWidget(m_pPrepinac);
    radek->addWidget(m_pPopis);
    radek->addWidget(m_pText, 1);
    // When the other controls are hidden, this stretch keeps the information button at the right
    // edge.
    radek->addStretch();
    radek->addWidget(m_pInfo);
}

QString CUiHromadneDlgBar::FormatText(quint8 operace, const QString& pracovnik)
{
    // Operation 3 reads string 6209 + 3 = 6212. An operation outside the range leaves only the
    // slash and the employee.
    const QString nazev =
        operace >= 1 && operace <= 6 ? platform::tr(kHromadneTextOperace + operace) : QString();
    return nazev + u'/' + pracovnik;
}

bool CUiHromadneDlgBar::CreateBar(QWidget* host, const QString& info, CAoHromadneParam* param)
{
    // A null host, one without a layout and one whose layout is not a box layout all end here,
    // before the bar has been changed.
    auto* rozlozeni = host ? qobject_cast<QBoxLayout*>(host->layout()) : nullptr;
    if (!rozlozeni)
        return false;
    m_info = info;
    m_pParam = param;
    // From here on the host owns the bar and deletes it with its other children.
    setParent(host);
    // A line under the bar separates it from the host's own controls.
    setFrameShape(QFrame::StyledPanel);
    rozlozeni->insertWidget(0, this);
    // A host already shown shows its new child only when told.
    show();
    // Needs m_info and m_pParam, which were stored above.
    InitControls();
    return true;
}

CUiHromadneDlgBar* CUiHromadneDlgBar::Pripojit(QWidget* host, quint16 kod,
                                               const CBoFormKontext& kontext)
{
    auto* bar = new CUiHromadneDlgBar(kontext);
    if (!bar->CreateBar(host, HromadneInfoSlozky(bar->Kontext(), kod),
                        GetHromadneParamDokumentu())) {
        // After a failure the bar still has no parent that would delete it.
        delete bar;
        return nullptr;
    }
    return bar;
}

void CUiHromadneDlgBar::InitControls()
{
    m_pInfo->setToolTip(hromadneTip(m_info));
    m_pInfo->setToolTipDuration(kHromadneTipDoba);
    m_pPrepinac->setToolTip(platform::tr(kTextPrepinac));
    // Missing parameters count as an inactive run. A nonzero m_prepinac therefore also means that
    // m_pParam is set, which the branch below relies on.
    m_prepinac = m_pParam ? m_pParam->m_bAktivni : 0;
    if (m_prepinac) {
        // The payroll engine is asked for only when the context has a time state, and the name is
        // read only while the engine is open; otherwise the name stays empty.
        CBoMzdyStroj* stroj = Kontext().GetCasovyStav() ? &Kontext().GetMzdyStroj() : nullptr;
        const QString pracovnik =
            stroj && stroj->IsOtevren() ? stroj->m_pracovnik.FormatJmenoTituly() : QString();
        m_text = FormatText(m_pParam->m_nOperace, pracovnik);
    } else {
        m_text.clear();
    }
    m_pPrepinac->setChecked(m_prepinac != 0);
    m_pText->setText(m_text);
    // The information button is not in this list, so it stays visible outside a bulk run too.
    for (QWidget* prvek : {static_cast<QWidget*>(m_pPrepinac), static_cast<QWidget*>(m_pPopis),
                           static_cast<QWidget*>(m_pText)})
        prvek->setVisible(m_prepinac != 0);
}

void CUiHromadneDlgBar::OnHromadneClicked()
{
    // The text and the visibility are not updated here, so the toggle stays on screen and the
    // clerk can switch it on again.
    m_prepinac = m_pPrepinac->isChecked() ? 1 : 0;
    if (m_pParam)
        m_pParam->m_bAktivni = m_prepinac;
}

QString HromadneInfoSlozky(const CBoFormKontext& kontext, quint16 kod)
{
    QString text;
    // Without a time state the component's calculation cannot be looked up; the empty result then
    // leaves the button without a tip.
    if (kontext.GetCasovyStav())
        CBoSlozkyStav::GetVypocetPopis(kontext.GetSlozkyStav().GetVypocet(kod), text);
    return text;
}
