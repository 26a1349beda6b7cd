#include "forms/CUiXKontrolaDlg.h"

#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ObsluhaOkna.h"
#include "platform/StringTable.h"
#include "ui/CDataExchange.h"
#include "ui/ControlState.h"
#include "ui/DlgItem.h"
#include "ui/PosuvneTelo.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {

constexpr int kDlgOtazkaSmazat = 10107;

} // namespace

CUiXKontrolaDlg::CUiXKontrolaDlg(int templateId, QWidget* parent, const CBoFormKontext& kontext)
    : QDialog(parent), CUiKontextOkna(kontext), m_nTemplateId(templateId), m_vazba(this)
{
    m_vazba.GetOkno().SetKontext(&Kontext());
}

CUiXKontrolaDlg::~CUiXKontrolaDlg() = default;

void CUiXKontrolaDlg::RegisterControls()
{
    if (CAoKontrolaMapa* mapa = GetKontrolaMapa())
        mapa->ClearRules();
}

void CUiXKontrolaDlg::DoDataExchange(CDataExchange* pDX)
{
    LoadControls(pDX);
}

void CUiXKontrolaDlg::LoadControls(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
        LoadControls();
}

void CUiXKontrolaDlg::LoadControls()
{
    m_vazba.Load([this] { UpdateControls(); }, m_bInitialised);
    m_vazba.ApplyRequiredColours(false);
}

void CUiXKontrolaDlg::setVisible(bool visible)
{
    if (visible && !m_bInitialised)
        OnInitDialog();
    if (visible)
        m_bKontrolaZmen = true;
    // The window system would keep a dialog within two thirds of the screen and squeeze its
    // fields below their height (on a screen 768 pixels high, every dialog taller than 512): the
    // form opens as large as its rows and wrapped texts need, as far as the screen allows; where
    // the screen is too small its body scrolls, the buttons staying on the screen and in place
    // as rows appear.
    if (visible && !posuvne_telo::Hlidat(this) && !testAttribute(Qt::WA_Resized)) {
        QSize velikost = sizeHint();
        if (QLayout* rozvrh = layout(); rozvrh && rozvrh->hasHeightForWidth())
            velikost.setHeight(rozvrh->totalHeightForWidth(velikost.width()));
        if (const QScreen* obrazovka = screen())
            velikost = velikost.boundedTo(obrazovka->availableGeometry().size());
        resize(velikost.expandedTo(minimumSizeHint()));
    }
    QDialog::setVisible(visible);
}

bool CUiXKontrolaDlg::OnInitDialog()
{
    if (m_bInitialised)
        return true;
    m_vazba.Attach(GetKontrolaMapa());
    CAoKontrolaData* kontroler = GetKontroler();
    const bool smazat = kontroler && kontroler->IsDeleteMode();
    if (smazat) {
        // The Delete key deletes, asking the same question as the confirming button.
        auto* klavesa = new QShortcut(QKeySequence(Qt::Key_Delete), this);
        connect(klavesa, &QShortcut::activated, this,
                [this] { ObsluhaOkna(this, [this] { OnOK(); }); });
    }
    RegisterControls();
    UpdateData(this, false, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
    if (kontroler && kontroler->IsReadOnly())
        if (QWidget* ok = GetDlgItem(this, kIdOk))
            ok->setEnabled(false);
    SetCtrlStateById(this, kIdSmazat, smazat ? 0 : kCtrlStateHidden);
    // Buttons of a button box reach accept and reject through the box.
    const auto vlastni = [this](int id) {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(this, id));
        return button && !qobject_cast<QDialogButtonBox*>(button->parentWidget()) ? button
                                                                                  : nullptr;
    };
    if (QAbstractButton* ok = vlastni(kIdOk)) {
        connect(ok, &QAbstractButton::clicked, this,
                [this] { ObsluhaOkna(this, [this] { OnOK(); }); });
        // Enter in a field confirms the form, as the clerk expects of every item form.
        if (auto* tlacitko = qobject_cast<QPushButton*>(ok))
            tlacitko->setDefault(true);
    }
    if (QAbstractButton* zrusit = vlastni(kIdCancel))
        connect(zrusit, &QAbstractButton::clicked, this,
                [this] { ObsluhaOkna(this, [this] { OnCancel(); }); });
    if (auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(this, kIdSmazat)))
        connect(tlacitko, &QAbstractButton::clicked, this,
                [this] { ObsluhaOkna(this, [this] { OnOK(); }); });
    if (QWidget* priloha = GetDlgItem(this, kIdPriloha)) {
        priloha->setVisible(m_bPriloha);
        if (auto* tlacitko = qobject_cast<QAbstractButton*>(priloha))
            // Like the record buttons, it ends the form with what the clerk typed read back
            // and checked: the opener stores the item before it prints its attachment.
            connect(tlacitko, &QAbstractButton::clicked, this,
                    [this] { ObsluhaOkna(this, [this] { OnNavigace(kIdPriloha); }); });
    }
    if (m_bNavigace)
        AddNavButtons();
    m_vazba.GetOkno().ConnectChanges([this](int id) { OnControlChanged(id); });
    m_bInitialised = true;
    return true;
}

void CUiXKontrolaDlg::AddNavButtons()
{
    static constexpr int kTlacitka[] = {kIdSmazat, kIdOk, kIdCancel};
    QWidget* kotva = FindLeftmostButton(this, kTlacitka, 3);
    if (!kotva)
        return;
    QPushButton* predchozi = nullptr;
    QPushButton* dalsi = nullptr;
    InsertNavButtons(kotva, predchozi, dalsi);
    connect(predchozi, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { OnNavigace(kIdPredchozi); }); });
    connect(dalsi, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { OnNavigace(kIdDalsi); }); });
}

void CUiXKontrolaDlg::OnControlChanged(int id)
{
    if (m_bKontrolaZmen)
        m_vazba.ExchangeChanged(id, [this] { LoadControls(); });
}

void CUiXKontrolaDlg::OnOK()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (kontroler && kontroler->IsDeleteMode()) {
        const bool ano =
            m_vazba.GetZpravy().AskAnoNe(kDlgOtazkaSmazat, platform::tr(kDlgOtazkaSmazat));
        done(ano ? kVysledekSmazat : kIdCancel);
        return;
    }
    if (ValidateAndSave())
        done(kIdOk);
}

void CUiXKontrolaDlg::OnNavigace(int id)
{
    if (ValidateAndSave())
        done(id);
}

void CUiXKontrolaDlg::OnCancel()
{
    m_bKontrolaZmen = false;
    if (CAoKontrolaData* kontroler = GetKontroler())
        kontroler->ClearResults();
    done(kIdCancel);
}

int CUiXKontrolaDlg::ValidateAndSave()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler || kontroler->IsReadOnly())
        return 1;
    // A refused or empty required control has been shown and focused by the map.
    if (m_vazba.ReadBack() != 0)
        return 0;
    const int stoji = m_vazba.ValidateAndReport();
    if (stoji == 0)
        return 1;
    LoadControls();
    m_vazba.FocusFault(stoji);
    return 0;
}

int CUiXKontrolaDlg::ValidateCommand()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler || kontroler->IsReadOnly())
        return 1;
    kontroler->ClearCollectedResults();
    if (kontroler->ReportResult(kontroler->Validate(1)) != 0)
        return 0;
    if (CAoKontrolaMapa* mapa = GetKontrolaMapa())
        mapa->Reset();
    return 1;
}

int CUiXKontrolaDlg::CommitData()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler)
        return 0;
    if (kontroler->IsReadOnly())
        return 1;
    return kontroler->SaveShown(1);
}
