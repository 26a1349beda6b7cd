/*
 * Keeps two radio buttons and two date boxes in step with a mode and a pair of dates, exchanging
 * both ways through vymena(). ulozit() reads the controls, nacist() writes them, and obnovit()
 * does one after the other. The handlers for leaving a box and clicking a radio run obnovit() only
 * while m_obnovaZapnuta is set and clear it meanwhile, so that one refresh cannot start another.
 * accept() reads the controls once more, checks the interval and closes only when both succeed.
 */
#include "ui/CUiVyberZmenyZP.h"

#include "common/Datum.h"
#include "platform/StringTable.h"
#include "reports/VolbyZdroju.h"
#include "ui/CDataExchange.h"
#include "ui/DDXCisla.h"
#include "ui/DlgItem.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CUiVyberZmenyZP::CUiVyberZmenyZP(const CAoParamDDX* param, QWidget* parent)
    : QDialog(parent), m_param(param), m_celyMesic(new QRadioButton(QStringLiteral("Celý měsíc"))),
      m_obdobi(new QRadioButton(QStringLiteral("Období od - do:"))), m_editOd(new QLineEdit),
      m_editDo(new QLineEdit), m_ok(new QPushButton(QStringLiteral("OK"))), m_od(InitDatumNull()),
      m_do(InitDatumNull())
{
    setObjectName(QString::number(kIdd));
    m_celyMesic->setObjectName(QString::number(kIdcCelyMesic));
    m_obdobi->setObjectName(QString::number(kIdcObdobi));
    m_editOd->setObjectName(QString::number(kIdcOd));
    m_editDo->setObjectName(QString::number(kIdcDo));
    m_ok->setObjectName(QString::number(kIdcOk));
    SetDlgCtrlID(m_celyMesic, kIdcCelyMesic);
    SetDlgCtrlID(m_obdobi, kIdcObdobi);
    SetDlgCtrlID(m_editOd, kIdcOd);
    SetDlgCtrlID(m_editDo, kIdcDo);
    SetDlgCtrlID(m_ok, kIdcOk);
    m_ok->setDefault(true);
    auto* skupina = new QButtonGroup(this);
    skupina->addButton(m_celyMesic, 0);
    skupina->addButton(m_obdobi, 1);
    m_celyMesic->setChecked(true);

    auto* interval = new QHBoxLayout;
    interval->addWidget(m_obdobi);
    interval->addWidget(m_editOd, 1);
    interval->addWidget(new QLabel(QStringLiteral("–")));
    interval->addWidget(m_editDo, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sestava bude vytvořena za ...")));
    layout->addWidget(m_celyMesic);
    layout->addLayout(interval);
    layout->addLayout(tlacitka);
    // setTabOrder() needs both widgets in the same window, and the controls get the dialog as
    // parent only through the layouts above.
    setTabOrder(m_celyMesic, m_obdobi);
    setTabOrder(m_obdobi, m_editOd);
    setTabOrder(m_editOd, m_editDo);
    setTabOrder(m_editDo, m_ok);

    connect(m_ok, &QPushButton::clicked, this, &CUiVyberZmenyZP::accept);
    connect(m_celyMesic, &QRadioButton::clicked, this, &CUiVyberZmenyZP::onRadio);
    connect(m_obdobi, &QRadioButton::clicked, this, &CUiVyberZmenyZP::onRadio);
    // textEdited fires for the user's typing but not for setText(), so dates written back by
    // nacist() do not count as a change.
    connect(m_editOd, &QLineEdit::textEdited, this, [this] { onZmenaTextu(kIdcOd, m_editOd); });
    connect(m_editDo, &QLineEdit::textEdited, this, [this] { onZmenaTextu(kIdcDo, m_editDo); });
    connect(m_editOd, &QLineEdit::editingFinished, this, &CUiVyberZmenyZP::onOpusteni);
    connect(m_editDo, &QLineEdit::editingFinished, this, &CUiVyberZmenyZP::onOpusteni);
    nacist();
    // Set last, so that nothing during construction can start a refresh.
    m_obnovaZapnuta = true;
}

void CUiVyberZmenyZP::vymena(CDataExchange* pDX)
{
    // The mode travels with the dates: 1 for the interval, 0 for the whole month. It is read
    // before them, so obnovit() can decide by the current radio button.
    if (pDX->m_bSaveAndValidate)
        m_rezim = m_obdobi->isChecked() ? 1 : 0;
    else
        (m_rezim == 1 ? m_obdobi : m_celyMesic)->setChecked(true);
    DDX_Datum(pDX, kIdcOd, m_od, m_param);
    DDX_Datum(pDX, kIdcDo, m_do, m_param);
}

bool CUiVyberZmenyZP::ulozit()
{
    return UpdateData(this, true, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberZmenyZP::nacist()
{
    UpdateData(this, false, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberZmenyZP::obnovit()
{
    setUpdatesEnabled(false);
    ulozit();
    if (m_rezim == 0) {
        // Emptied after the read and before the write; otherwise nacist() would put the old dates
        // back into the boxes.
        m_od = InitDatumNull();
        m_do = InitDatumNull();
    }
    nacist();
    setUpdatesEnabled(true);
    update();
}

void CUiVyberZmenyZP::onZmenaTextu(int idc, QLineEdit* edit)
{
    m_zmenenyCtrl = idc;
    // The earlier state is put back at the end rather than plain true, so a call during a refresh
    // does not switch refreshing on early.
    const bool zapnuta = m_obnovaZapnuta;
    m_obnovaZapnuta = false;
    if (!m_obdobi->isChecked()) {
        // A typed date chooses the interval.
        m_obdobi->setChecked(true);
        edit->setFocus();
    }
    m_obnovaZapnuta = zapnuta;
}

void CUiVyberZmenyZP::onOpusteni()
{
    // Leaving a box that was not edited changes nothing: m_zmenenyCtrl is 0 until textEdited has
    // fired.
    if (!m_obnovaZapnuta || m_zmenenyCtrl == 0)
        return;
    // Stays off until the queued call has run, so a second editingFinished in between does not
    // queue another refresh.
    m_obnovaZapnuta = false;
    m_zmenenyCtrl = 0;
    // After the focus has moved on: the exchange then sees the control the user went to.
    QMetaObject::invokeMethod(
        this,
        [this] {
            obnovit();
            m_obnovaZapnuta = true;
        },
        Qt::QueuedConnection);
}

void CUiVyberZmenyZP::onRadio()
{
    if (!m_obnovaZapnuta)
        return;
    m_obnovaZapnuta = false;
    obnovit();
    m_obnovaZapnuta = true;
}

void CUiVyberZmenyZP::accept()
{
    if (!ulozit())
        return;
    if (!UpravitIntervalZmenZP(m_rezim == 1, m_od, m_do)) {
        QMessageBox box(QMessageBox::NoIcon, windowTitle(), platform::tr(kMsgInterval),
                        QMessageBox::Ok, this);
        box.exec();
        m_editOd->setFocus();
        return;
    }
    // Shows the dates as the check left them, the same ones that the getters return.
    nacist();
    QDialog::accept();
}
