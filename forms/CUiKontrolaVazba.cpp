#include "forms/CUiKontrolaVazba.h"

#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/KoleckoVyberu.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaTypy.h"
#include "platform/StringTable.h"
#include "ui/WindowText.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

// Selects the text of an edit the next time the clerk enters it, by a click too, and then
// leaves it: a value the program filled in for him is replaced by what he types, not extended.
class VyberPriVstupu : public QObject
{
public:
    static constexpr const char* kJmeno = "zulpasVyberPriVstupu";

    // Once for an edit, however often the program fills it before the clerk enters it.
    static void Pripojit(QLineEdit* edit)
    {
        if (!edit->findChild<QObject*>(QLatin1String(kJmeno), Qt::FindDirectChildrenOnly))
            new VyberPriVstupu(edit);
    }

    explicit VyberPriVstupu(QLineEdit* edit) : QObject(edit)
    {
        setObjectName(QLatin1String(kJmeno));
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(objekt);
            // After the click that gave the focus, which places the cursor.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            edit->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// The enabled empty edits of the form but the one the clerk changed.
QList<QLineEdit*> VazbaPrazdneEdity(const QWidget* form, const QWidget* zmenene)
{
    QList<QLineEdit*> prazdne;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (edit != zmenene && edit->text().isEmpty() && !edit->isReadOnly())
            prazdne.append(edit);
    return prazdne;
}

constexpr int kTextPrazdnePole = 5073;

// The controls a required field can be: edits, and combo boxes, which must show an item.
bool VazbaJeVyplnovana(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The field's name as its label shows it, without the accelerator mark and the colon; empty
// when the control has no label.
QString VazbaPopisPole(const QWidget* form, const QWidget* widget)
{
    if (!form || !widget)
        return {};
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy() != widget)
            continue;
        QString popis = label->text();
        popis.remove(u'&');
        popis = popis.simplified();
        while (popis.endsWith(u':'))
            popis.chop(1);
        return popis.trimmed();
    }
    return {};
}

} // namespace

const QColor& CUiKontrolaVazba::RequiredBackground()
{
    static const QColor barva(255, 255, 0);
    return barva;
}

const QColor& CUiKontrolaVazba::RequiredText()
{
    static const QColor barva(255, 0, 0);
    return barva;
}

CUiKontrolaVazba::CUiKontrolaVazba(QWidget* form) : m_pForm(form), m_okno(form), m_zpravy(m_okno) {}

void CUiKontrolaVazba::Attach(CAoKontrolaMapa* mapa)
{
    m_pMapa = mapa;
    m_okno.SetMapa(mapa);
    if (CAoKontrolaData* kontroler = GetKontroler())
        kontroler->SetZpravy(&m_zpravy);
}

CAoKontrolaData* CUiKontrolaVazba::GetKontroler() const
{
    return m_pMapa ? m_pMapa->GetKontroler() : nullptr;
}

void CUiKontrolaVazba::Load(const std::function<void()>& updateControls, bool suspend)
{
    // The form's controls are all made by now.
    KoleckoVyberu::Pripojit(m_pForm);
    CAoKontrolaData* kontroler = GetKontroler();
    if (!m_pMapa || !kontroler)
        return;
    // The items a form put into its lists itself are part of what the controller prepares.
    m_okno.ReadControls();
    kontroler->AfterLoad();
    updateControls();
    const bool updates = m_pForm->updatesEnabled();
    if (suspend)
        m_pForm->setUpdatesEnabled(false);
    m_pMapa->PrepareControls();
    updateControls();
    m_pMapa->ExchangeAll(false);
    m_okno.WriteControls();
    if (suspend)
        m_pForm->setUpdatesEnabled(updates);
}

int CUiKontrolaVazba::ReadBack(Prazdne oznamit)
{
    if (!m_pMapa)
        return 0;
    m_okno.ReadControls();
    // Rule by rule, so that a code a field's callback returns is shown and, when accepted,
    // the controls after it are still read.
    const QList<int> poradi = m_pMapa->GetRuleOrder();
    for (int id : poradi) {
        const int kod = m_pMapa->ExchangeRule(id, true);
        if (kod == 0)
            continue;
        // A refused text: the map has shown it and focused it.
        if (kod == kKodChybnyPrevod)
            return kod;
        // An empty required field: the map has focused it, and the message says why the
        // window stays. A form view names only a combo box that shows no item, since its
        // empty edits stand out in the required colours as the clerk moves on.
        if (kod == kKodPrazdnePole) {
            const auto* combo = qobject_cast<const QComboBox*>(m_okno.GetWidget(id));
            const bool vyber = combo && !combo->isEditable();
            if (oznamit == Prazdne::Vse || vyber)
                OznamitPrazdne(id);
            return kod;
        }
        if (const int stoji = m_pMapa->ReportChange(kod, true)) {
            FocusFault(stoji);
            return stoji;
        }
    }
    return 0;
}

void CUiKontrolaVazba::OznamitPrazdne(int controlId)
{
    // "Údaj je nutné zadat", with the field's label where it has one.
    const QString popis = VazbaPopisPole(m_pForm, m_okno.GetWidget(controlId));
    const QString text = platform::tr(kTextPrazdnePole);
    m_zpravy.ShowChyba(kKodPrazdnePole,
                       popis.isEmpty() ? text : text + QStringLiteral(": ") + popis);
    m_zpravy.FocusPole(kKodPrazdnePole, controlId);
}

int CUiKontrolaVazba::ValidateAndReport()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler)
        return 0;
    m_zpravy.ResetFocusControl();
    // A second confirmation asks again what the first found, not twice over.
    kontroler->ClearCollectedResults();
    const int kod = kontroler->ValidateShown(1);
    return kontroler->ReportResult(kod);
}

void CUiKontrolaVazba::FocusFault(int kod)
{
    int id = m_pMapa ? m_pMapa->GetMessageControl(kod) : 0;
    if (id == 0)
        id = m_zpravy.GetFocusControl();
    if (id != 0)
        m_zpravy.FocusPole(kod, id);
}

void CUiKontrolaVazba::ExchangeChanged(int controlId, const std::function<void()>& obnovit)
{
    const CAoKontrolaPravidlo* pravidlo = m_pMapa ? m_pMapa->FindRule(controlId) : nullptr;
    CAoKontrolaData* kontroler = GetKontroler();
    if (!pravidlo || !kontroler || m_bVymena)
        return;
    const QScopedValueRollback<bool> vymena(m_bVymena, true);
    // A radio button or tab page after the first of its group changes the group's value, which
    // the first one exchanges.
    const bool skupina = pravidlo->typ == 81 || (pravidlo->typ >= 82 && pravidlo->typ <= 84);
    if (skupina && pravidlo->linked != 0 && pravidlo->linked != controlId) {
        controlId = pravidlo->linked;
        pravidlo = m_pMapa->FindRule(controlId);
        if (!pravidlo)
            return;
    }
    m_okno.ReadControls();
    CAoKontrolaPrvek* prvek = m_okno.FindPrvek(controlId);
    if (!prvek)
        return;
    int kod = 0;
    if (pravidlo->typ == 85) {
        // A button carries no value: its callback is what a click does.
        if (!pravidlo->callback || (prvek->m_nStav & kStavDisabled))
            return;
        CAoKontrolaPrvek hodnota = *prvek;
        kod =
            pravidlo->callback(CAoKontrolaData::kSmerSave, hodnota, pravidlo->typ, pravidlo->pole);
    } else {
        // An emptied required field keeps its value until the form is confirmed, so that
        // moving through the form does not trap the user in it.
        if (pravidlo->required && IsValueTyp(pravidlo->typ) && prvek->m_text.trimmed().isEmpty() &&
            prvek->m_nIndex < 0)
            return;
        kod = m_pMapa->ExchangeRule(controlId, true);
        // A refused text stays in its control, which has the focus, for the user to correct.
        if (kod == kKodChybnyPrevod || kod == kKodPrazdnePole)
            return;
    }
    const QList<QLineEdit*> prazdne = VazbaPrazdneEdity(m_pForm, m_okno.GetWidget(controlId));
    obnovit();
    if (kod != 0) {
        m_pMapa->ReportChange(kod, true);
        obnovit();
    }
    for (QLineEdit* edit : prazdne)
        if (!edit->text().isEmpty())
            VyberPriVstupu::Pripojit(edit);
}

void CUiKontrolaVazba::ApplyRequiredColours(bool onlyEmpty)
{
    if (!m_pMapa)
        return;
    for (CAoKontrolaPrvek* prvek : m_okno.GetPrvky()) {
        QWidget* widget = m_okno.GetWidget(prvek->m_nId);
        if (!widget || !VazbaJeVyplnovana(widget))
            continue;
        const CAoKontrolaPravidlo* pravidlo = m_pMapa->FindRule(prvek->m_nId);
        bool barvit = pravidlo && pravidlo->required && pravidlo->typ < 70 &&
                      (prvek->m_nStav & kStavDisabled) == 0;
        if (barvit && onlyEmpty)
            barvit = GetWindowText(widget).trimmed().isEmpty();
        if (barvit == IsRequiredColoured(prvek->m_nId))
            continue;
        if (barvit) {
            QPalette paleta = widget->palette();
            paleta.setColor(QPalette::Base, RequiredBackground());
            paleta.setColor(QPalette::Text, RequiredText());
            // A combo box without an edit draws its face with the button colours.
            paleta.setColor(QPalette::Button, RequiredBackground());
            paleta.setColor(QPalette::ButtonText, RequiredText());
            widget->setPalette(paleta);
        } else {
            widget->setPalette(QPalette());
        }
        widget->setProperty("zulpasRequired", barvit);
    }
}

bool CUiKontrolaVazba::IsRequiredColoured(int controlId) const
{
    const QWidget* widget = m_okno.GetWidget(controlId);
    return widget && widget->property("zulpasRequired").toBool();
}
