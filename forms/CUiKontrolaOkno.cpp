/*
 * Carries values between the widgets of a form and the CAoKontrolaPrvek elements that the rule map
 * works with. ReadControls copies the controls that have an id into their elements; WriteControls
 * copies back only those with a rule in m_pMapa, then applies their states and shows or hides the
 * labels. ConnectChanges routes the widgets' signals through Changed to one callback, which
 * m_bLoading silences while WriteControls is setting values. The order in which CollectWidgets
 * returns the widgets matters: it gives radio buttons their index and ties a label to the control
 * after it.
 */
#include "forms/CUiKontrolaOkno.h"

#include "forms/CAoKontrolaMapa.h"
#include "forms/KontrolaTypy.h"
#include "forms/ObsluhaOkna.h"
#include "forms/TlacitkoCislaDomu.h"
#include "platform/COleDateTimeInline.h"
#include "ui/ControlState.h"
#include "ui/DlgItem.h"
#include "ui/WindowText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The length given to a line edit whose element sets no positive limit; it is also QLineEdit's own
// default.
constexpr int kOknoBezLimitu = 32767;

// Labels and parts inside a compound widget (the edit of a combo, the header of a calendar)
// are not controls of the form.
bool OknoJeVnitrniCast(const QWidget* widget, const QWidget* form)
{
    // A message box or a dialog the form opens is a window of its own.
    if (widget->window() != form->window())
        return true;
    // The walk starts at the parent, so a combo box or spin box itself stays a control while the
    // line edit inside it is left out.
    for (const QWidget* rodic = widget->parentWidget(); rodic && rodic != form;
         rodic = rodic->parentWidget()) {
        if (qobject_cast<const QComboBox*>(rodic) || qobject_cast<const QCalendarWidget*>(rodic) ||
            qobject_cast<const QAbstractSpinBox*>(rodic) || qobject_cast<const QTabBar*>(rodic))
            return true;
    }
    return false;
}

// Date and time edits count as well, since QDateTimeEdit derives from QAbstractSpinBox; ApplyState
// relies on this choice.
bool OknoJeEdit(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// Whether the type selects a list item by its text rather than by the chosen index.
bool OknoVyberTextem(int typ)
{
    return typ == 50 || typ == 60;
}

// An invalid date becomes an invalid QDateTime, which WriteWidget takes as a sign to leave the
// widget's date alone.
QDateTime OknoQtDatum(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return {};
    return QDateTime(QDate(datum.GetYear(), datum.GetMonth(), datum.GetDay()),
                     QTime(datum.GetHour(), datum.GetMinute(), datum.GetSecond()));
}

COleDateTime OknoOleDatum(const QDateTime& datum)
{
    if (!datum.isValid())
        return {};
    return COleDateTime(datum.date().year(), datum.date().month(), datum.date().day(),
                        datum.time().hour(), datum.time().minute(), datum.time().second());
}

// The items of a combo box as the map sees them.
struct OknoCombo
{
    const QComboBox* combo;
    int count() const { return combo->count(); }
    QString itemText(int i) const { return combo->itemText(i); }
    QVariant itemData(int i) const { return combo->itemData(i); }
};

// The same members as OknoCombo, so that the two templates below work on a list box too. The
// number of an item lies under Qt::UserRole, where WriteWidget stores it.
struct OknoList
{
    const QListWidget* list;
    int count() const { return list->count(); }
    QString itemText(int i) const { return list->item(i)->text(); }
    QVariant itemData(int i) const { return list->item(i)->data(Qt::UserRole); }
};

struct OknoTabs
{
    const QTabBar* bar;
    int count() const { return bar->count(); }
    QString itemText(int i) const { return bar->tabText(i); }
    QVariant itemData(int i) const { return bar->tabData(i); }
};

// Accepts a bare tab bar or a whole tab widget, so that ReadWidget can treat both alike; null for
// other widgets.
const QTabBar* OknoTabBar(const QWidget* widget)
{
    if (const auto* bar = qobject_cast<const QTabBar*>(widget))
        return bar;
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
        return tabs->tabBar();
    return nullptr;
}

// Both lists come out equally long; an item without a number gets 0, because toInt on an empty
// QVariant gives 0.
template <class Items> void OknoReadItems(const Items& items, CAoKontrolaPrvek& prvek)
{
    prvek.m_polozky.clear();
    prvek.m_data.clear();
    for (int i = 0; i < items.count(); ++i) {
        prvek.m_polozky.append(items.itemText(i));
        prvek.m_data.append(items.itemData(i).toInt());
    }
}

// Compares texts and numbers in order, so the same items in another order count as different.
// m_data may be shorter than m_polozky: with three texts and one number, the last two items are
// compared by text alone.
template <class Items> bool OknoStejnePolozky(const Items& items, const CAoKontrolaPrvek& prvek)
{
    if (items.count() != prvek.m_polozky.size())
        return false;
    for (int i = 0; i < items.count(); ++i)
        if (items.itemText(i) != prvek.m_polozky[i] ||
            (i < prvek.m_data.size() && items.itemData(i).toInt() != prvek.m_data[i]))
            return false;
    return true;
}

} // namespace

CUiKontrolaOkno::CUiKontrolaOkno(QWidget* form) : QObject(form), m_pForm(form) {}

CUiKontrolaOkno::~CUiKontrolaOkno() = default;

// Gathers the form's controls at all depths, anew on each call. Widgets without an id are dropped
// except for labels, which WriteControls needs in order to hide them together with their control.
QList<QWidget*> CUiKontrolaOkno::CollectWidgets() const
{
    QList<QWidget*> widgets;
    const auto children = m_pForm->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (OknoJeVnitrniCast(child, m_pForm))
            continue;
        if (GetDlgCtrlID(child) != kStaticCtrlId || qobject_cast<QLabel*>(child))
            widgets.append(child);
    }
    return widgets;
}

// Finds or creates the element of a widget. The element is held by pointer, so a reference to it
// stays good when entries for other widgets are added to m_prvky.
CAoKontrolaPrvek& CUiKontrolaOkno::PrvekOf(QWidget* widget)
{
    Polozka& polozka = m_prvky[widget];
    // An entry that was made for another widget gets a fresh element, so old values do not carry
    // over.
    if (!polozka.prvek || polozka.widget != widget) {
        polozka.widget = widget;
        polozka.prvek = std::make_unique<CAoKontrolaPrvek>(GetDlgCtrlID(widget));
    }
    // The id is taken again on each call, so the element follows a widget whose id was set after
    // its first use.
    polozka.prvek->m_nId = GetDlgCtrlID(widget);
    return *polozka.prvek;
}

QList<CAoKontrolaPrvek*> CUiKontrolaOkno::GetPrvky()
{
    QList<CAoKontrolaPrvek*> prvky;
    for (QWidget* widget : CollectWidgets())
        prvky.append(&PrvekOf(widget));
    return prvky;
}

QWidget* CUiKontrolaOkno::GetWidget(int id) const
{
    // Widgets without an id share this value, so it identifies none of them. For other ids the
    // first match in window order is returned.
    if (id == kStaticCtrlId)
        return nullptr;
    for (QWidget* widget : CollectWidgets())
        if (GetDlgCtrlID(widget) == id)
            return widget;
    return nullptr;
}

// Climbs from the widget towards the form until an id is found, so the inner edit of a combo box
// reports the id of the combo. The form's own id is not used; with nothing found, or a null
// widget, the result is kStaticCtrlId.
int CUiKontrolaOkno::GetControlId(const QWidget* widget) const
{
    for (const QWidget* w = widget; w && w != m_pForm; w = w->parentWidget())
        if (GetDlgCtrlID(w) != kStaticCtrlId)
            return GetDlgCtrlID(w);
    return kStaticCtrlId;
}

int CUiKontrolaOkno::TypOf(int id) const
{
    return m_pMapa ? m_pMapa->GetRuleType(id) : 0;
}

// A button belongs to the group when it has `firstId` itself or a rule of type 81 linked to it.
// The position in the result is the group's index: with 101 and 102 linked to 100 and the window
// order 100, 101, 102, index 2 means button 102. Without a map the group is the first button
// alone.
QList<QWidget*> CUiKontrolaOkno::RadioGroup(int firstId) const
{
    QList<QWidget*> skupina;
    for (QWidget* widget : CollectWidgets()) {
        const int id = GetDlgCtrlID(widget);
        if (!qobject_cast<QRadioButton*>(widget))
            continue;
        const CAoKontrolaPravidlo* pravidlo = m_pMapa ? m_pMapa->FindRule(id) : nullptr;
        if (id == firstId || (pravidlo && pravidlo->typ == 81 && pravidlo->linked == firstId))
            skupina.append(widget);
    }
    return skupina;
}

void CUiKontrolaOkno::ReadRadioGroup(int firstId, CAoKontrolaPrvek& prvek) const
{
    // Stays -1 when no button of the group is checked.
    prvek.m_nIndex = -1;
    const QList<QWidget*> skupina = RadioGroup(firstId);
    for (qsizetype i = 0; i < skupina.size(); ++i)
        if (static_cast<QRadioButton*>(skupina[i])->isChecked())
            prvek.m_nIndex = int(i);
}

void CUiKontrolaOkno::WriteRadioGroup(int firstId, const CAoKontrolaPrvek& prvek)
{
    const QList<QWidget*> skupina = RadioGroup(firstId);
    for (qsizetype i = 0; i < skupina.size(); ++i) {
        auto* button = static_cast<QRadioButton*>(skupina[i]);
        // Auto-exclusive buttons cannot all be cleared; an index of none clears them.
        const bool exclusive = button->autoExclusive();
        // With exclusivity on, Qt refuses to uncheck the button that is checked; the old setting
        // is put back after the change.
        button->setAutoExclusive(false);
        button->setChecked(i == prvek.m_nIndex);
        button->setAutoExclusive(exclusive);
    }
}

// Fills only the parts of the element that the kind of widget has; the others keep their earlier
// values. Widgets that match no branch, such as line edits, labels and push buttons, give their
// window text.
void CUiKontrolaOkno::ReadWidget(const QWidget* widget, int typ, CAoKontrolaPrvek& prvek)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        OknoReadItems(OknoCombo{combo}, prvek);
        prvek.m_nIndex = combo->currentIndex();
        prvek.m_text = combo->currentText();
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        OknoReadItems(OknoList{list}, prvek);
        const QListWidgetItem* item = list->currentItem();
        // A list can have a current item that is not selected; that counts as no choice, with
        // index -1 and an empty text.
        prvek.m_nIndex = item && item->isSelected() ? list->currentRow() : -1;
        prvek.m_text = prvek.m_nIndex >= 0 ? item->text() : QString();
    } else if (const QTabBar* bar = OknoTabBar(widget)) {
        OknoReadItems(OknoTabs{bar}, prvek);
        prvek.m_nIndex = bar->currentIndex();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        // 0 is unchecked, 1 checked and 2 partially checked; WriteWidget maps the same numbers
        // back.
        prvek.m_nIndex = check->checkState() == Qt::Checked            ? 1
                         : check->checkState() == Qt::PartiallyChecked ? 2
                                                                       : 0;
        prvek.m_text = check->text();
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        // A radio button read on its own has index 0 when checked and -1 when not, as if it were a
        // group of one.
        prvek.m_nIndex = radio->isChecked() ? 0 : -1;
        prvek.m_text = radio->text();
    } else if (const auto* tlacitko = qobject_cast<const QToolButton*>(widget);
               tlacitko && tlacitko->isCheckable()) {
        // A button that stays down is a check box.
        prvek.m_nIndex = tlacitko->isChecked() ? 1 : 0;
    } else if (const auto* datum = qobject_cast<const QDateTimeEdit*>(widget)) {
        prvek.m_datum = OknoOleDatum(datum->dateTime());
        prvek.m_text = datum->text();
    } else if (const auto* kalendar = qobject_cast<const QCalendarWidget*>(widget)) {
        // QDateTime turns the missing time into midnight, so the date stays valid.
        prvek.m_datum = OknoOleDatum(QDateTime(kalendar->selectedDate(), QTime()));
    } else {
        prvek.m_text = GetWindowText(widget);
    }
    Q_UNUSED(typ);
}

// The reverse of ReadWidget, with items going in before the choice, since a refill drops the
// current one. An index or date that does not fit the widget never reaches it: lists and combos
// then show no choice, while tabs and dates keep what they show.
void CUiKontrolaOkno::WriteWidget(QWidget* widget, int typ, const CAoKontrolaPrvek& prvek)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // An element without items leaves the combo's own items in place, and equal items are not
        // filled in again.
        if (!prvek.m_polozky.isEmpty() && !OknoStejnePolozky(OknoCombo{combo}, prvek)) {
            combo->clear();
            for (qsizetype i = 0; i < prvek.m_polozky.size(); ++i)
                combo->addItem(prvek.m_polozky[i],
                               i < prvek.m_data.size() ? QVariant(prvek.m_data[i]) : QVariant());
        }
        if (OknoVyberTextem(typ)) {
            if (combo->isEditable()) {
                // Choosing an index changes the edit text, so the text is set last; it stays even
                // when no item equals it.
                combo->setCurrentIndex(combo->findText(prvek.m_text));
                combo->setEditText(prvek.m_text);
            } else {
                // An empty text has to be handled apart, because each item starts with it and the
                // first one would be chosen.
                combo->setCurrentIndex(prvek.m_text.isEmpty()
                                           ? -1
                                           : combo->findText(prvek.m_text, Qt::MatchStartsWith));
            }
        } else {
            // Index 3 in a combo of three items is out of range and becomes -1, no choice; -1
            // itself passes through.
            combo->setCurrentIndex(prvek.m_nIndex < combo->count() ? prvek.m_nIndex : -1);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (!prvek.m_polozky.isEmpty() && !OknoStejnePolozky(OknoList{list}, prvek)) {
            list->clear();
            for (qsizetype i = 0; i < prvek.m_polozky.size(); ++i) {
                auto* item = new QListWidgetItem(prvek.m_polozky[i], list);
                if (i < prvek.m_data.size())
                    item->setData(Qt::UserRole, prvek.m_data[i]);
            }
        }
        int index = prvek.m_nIndex;
        if (OknoVyberTextem(typ)) {
            const auto nalez = list->findItems(prvek.m_text, Qt::MatchStartsWith);
            // The first item that starts with the text is taken; an empty text or no match gives
            // -1, as with the combo box.
            index = prvek.m_text.isEmpty() || nalez.isEmpty() ? -1 : list->row(nalez.first());
        }
        list->setCurrentRow(index < list->count() ? index : -1);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        // A tab control cannot show no page at will, so an index outside the pages leaves the
        // current one.
        if (prvek.m_nIndex >= 0 && prvek.m_nIndex < tabs->count())
            tabs->setCurrentIndex(prvek.m_nIndex);
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        if (prvek.m_nIndex >= 0 && prvek.m_nIndex < bar->count())
            bar->setCurrentIndex(prvek.m_nIndex);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setCheckState(prvek.m_nIndex == 2  ? Qt::PartiallyChecked
                             : prvek.m_nIndex > 0 ? Qt::Checked
                                                  : Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        radio->setChecked(prvek.m_nIndex == 0);
    } else if (auto* tlacitko = qobject_cast<QToolButton*>(widget);
               tlacitko && tlacitko->isCheckable()) {
        tlacitko->setChecked(prvek.m_nIndex > 0);
    } else if (auto* datum = qobject_cast<QDateTimeEdit*>(widget)) {
        const QDateTime hodnota = OknoQtDatum(prvek.m_datum);
        if (hodnota.isValid())
            datum->setDateTime(hodnota);
    } else if (auto* kalendar = qobject_cast<QCalendarWidget*>(widget)) {
        const QDateTime hodnota = OknoQtDatum(prvek.m_datum);
        if (hodnota.isValid())
            kalendar->setSelectedDate(hodnota.date());
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
               qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QLabel*>(widget)) {
        // The limit first: a new limit puts the text in again, with the cursor at its end.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setMaxLength(prvek.m_nMaxDelka > 0 ? prvek.m_nMaxDelka : kOknoBezLimitu);
        SetWindowText(widget, prvek.m_text);
    }
    // A button shows the picture its form chose for it.
    if (prvek.m_nObrazek != 0)
        if (auto* tlacitko = qobject_cast<QAbstractButton*>(widget))
            tlacitko->setIcon(QIcon(ObrazekTlacitka(prvek.m_nObrazek)));
}

// Reads controls with an id whether or not they have a rule, so elements without one are current
// too; WriteControls is narrower.
void CUiKontrolaOkno::ReadControls()
{
    for (QWidget* widget : CollectWidgets()) {
        const int id = GetDlgCtrlID(widget);
        if (id == kStaticCtrlId)
            continue;
        CAoKontrolaPrvek& prvek = PrvekOf(widget);
        const CAoKontrolaPravidlo* pravidlo = m_pMapa ? m_pMapa->FindRule(id) : nullptr;
        // The first button of a group, linked to 0 or to itself, takes the index of the whole
        // group. The group's other buttons go through ReadWidget and hold just their own state.
        if (qobject_cast<QRadioButton*>(widget) && pravidlo && pravidlo->typ == 81 &&
            (pravidlo->linked == 0 || pravidlo->linked == id))
            ReadRadioGroup(id, prvek);
        else
            ReadWidget(widget, TypOf(id), prvek);
    }
}

void CUiKontrolaOkno::ApplyState(QWidget* widget, int stav)
{
    if (OknoJeEdit(widget))
        SetEditState(widget, stav);
    else
        SetCtrlState(widget, stav);
}

void CUiKontrolaOkno::WriteControls()
{
    // The earlier value is kept and put back at the end, so a call made while loading is already
    // on does not switch it off too soon.
    const bool loading = m_bLoading;
    m_bLoading = true;
    const QList<QWidget*> widgets = CollectWidgets();
    for (QWidget* widget : widgets) {
        const int id = GetDlgCtrlID(widget);
        const CAoKontrolaPravidlo* pravidlo =
            m_pMapa && id != kStaticCtrlId ? m_pMapa->FindRule(id) : nullptr;
        // Without a rule the widget is left as the form set it, in value and in state; with no map
        // at all nothing is written.
        if (!pravidlo)
            continue;
        const CAoKontrolaPrvek& prvek = PrvekOf(widget);
        // The first button has written or will write the whole group, so the later ones skip the
        // value and only get their state.
        const bool dalsiVeSkupine =
            pravidlo->typ == 81 && pravidlo->linked != 0 && pravidlo->linked != id;
        if (qobject_cast<QRadioButton*>(widget) && pravidlo->typ == 81) {
            if (!dalsiVeSkupine)
                WriteRadioGroup(id, prvek);
        } else {
            WriteWidget(widget, pravidlo->typ, prvek);
        }
        ApplyState(widget, prvek.m_nStav);
    }
    // A label shows or hides with the governed control that follows it in window order.
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        if (GetDlgCtrlID(widgets[i]) != kStaticCtrlId)
            continue;
        // Labels in a row share the next control: with labels at 4 and 5 and a control at 6, both
        // follow the control at 6. A label with an id of its own is skipped above, and one
        // followed by no control or by one without a rule keeps its visibility.
        qsizetype j = i + 1;
        while (j < widgets.size() && GetDlgCtrlID(widgets[j]) == kStaticCtrlId)
            ++j;
        if (j >= widgets.size() || !m_pMapa || !m_pMapa->FindRule(GetDlgCtrlID(widgets[j])))
            continue;
        // The label is hidden only when all the bits of kStavLocked are set; some of them are not
        // enough.
        widgets[i]->setVisible((PrvekOf(widgets[j]).m_nStav & kStavLocked) != kStavLocked);
    }
    m_bLoading = loading;
}

// Selects the content as well, so that typing replaces it. A combo box has a line edit only when
// it is editable.
void CUiKontrolaOkno::FocusControl(int id)
{
    QWidget* widget = GetWidget(id);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

// The single way from the signals to the callback; it does nothing while values are being loaded
// or before ConnectChanges has set a callback.
void CUiKontrolaOkno::Changed(int id)
{
    if (!m_bLoading && m_onChange)
        ObsluhaOkna(m_pForm, [this, id] { m_onChange(id); });
}

void CUiKontrolaOkno::ConnectChanges(std::function<void(int)> onChange)
{
    // A later call replaces the callback but not the connections; connecting again would report
    // each change twice. Widgets added to the form after the first call are not connected, and the
    // connections keep the ids of that moment.
    m_onChange = std::move(onChange);
    if (m_bConnected)
        return;
    m_bConnected = true;
    for (QWidget* widget : CollectWidgets()) {
        const int id = GetDlgCtrlID(widget);
        if (id == kStaticCtrlId)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::editingFinished, this, [this, id] { Changed(id); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // activated comes from the user's choice and not from setCurrentIndex, whereas
            // currentChanged of the tabs below fires for both and depends on m_bLoading to stay
            // quiet during a write.
            connect(combo, &QComboBox::activated, this, [this, id] { Changed(id); });
            if (combo->lineEdit())
                connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                        [this, id] { Changed(id); });
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            connect(list, &QListWidget::itemClicked, this, [this, id] { Changed(id); });
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            connect(tabs, &QTabWidget::currentChanged, this, [this, id] { Changed(id); });
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            connect(bar, &QTabBar::currentChanged, this, [this, id] { Changed(id); });
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            // Covers date and time edits too, as they are spin boxes.
            connect(spin, &QAbstractSpinBox::editingFinished, this, [this, id] { Changed(id); });
        } else if (auto* kalendar = qobject_cast<QCalendarWidget*>(widget)) {
            connect(kalendar, &QCalendarWidget::clicked, this, [this, id] { Changed(id); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The dialog's own buttons end or navigate the form; they change no value.
            if (id != 1 && id != 2 && id != 3 && (id < 900 || id > 902))
                connect(button, &QAbstractButton::clicked, this, [this, id] { Changed(id); });
        } else if (qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
            // These editors have no editingFinished signal, so eventFilter reports them when they
            // lose the focus.
            widget->installEventFilter(this);
        }
    }
}

bool CUiKontrolaOkno::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the editor is reported even when its text has not changed. The event is passed on
    // afterwards, so the editor still handles its loss of focus.
    if (event->type() == QEvent::FocusOut)
        if (auto* widget = qobject_cast<QWidget*>(watched))
            Changed(GetDlgCtrlID(widget));
    return QObject::eventFilter(watched, event);
}
