#pragma once

#include "forms/CAoKontrolaPrvek.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class CAoKontrolaMapa;
class QWidget;

// The controls of a form window as the validation map sees them: each widget that carries a
// control id, and each label without one (id -1), in window order. The map works on the values
// kept here; ReadControls takes the widgets' values before the map reads them back, and
// WriteControls shows the values and states the map has set. A change the user makes to one
// control (focus leaves an edit, a selection changes, a button is clicked) is reported with
// the control's id.
class CUiKontrolaOkno : public QObject, public IKontrolaOkno
{
public:
    explicit CUiKontrolaOkno(QWidget* form);
    ~CUiKontrolaOkno() override;

    // The map whose rules tell the radio groups, the list kinds and which controls it governs.
    void SetMapa(const CAoKontrolaMapa* mapa) { m_pMapa = mapa; }
    QWidget* GetForm() const { return m_pForm; }
    // The form context of the window (held by the window, which outlives its controls).
    void SetKontext(const CBoFormKontext* kontext) { m_pKontext = kontext; }
    const CBoFormKontext* GetKontext() const override { return m_pKontext; }

    QList<CAoKontrolaPrvek*> GetPrvky() override;
    // The widget of a control id; none for -1 or an id the form lacks.
    QWidget* GetWidget(int id) const;
    // The control id of a widget (or of the control a widget is part of); -1 when none.
    int GetControlId(const QWidget* widget) const;

    // Widgets to values (texts, chosen indexes, items, dates).
    void ReadControls();
    // Values and the applied states to widgets; labels right before a hidden control hide too.
    void WriteControls();
    // Puts the focus on the control; an edit's text is selected.
    void FocusControl(int id);

    // Reports the id of a control the user changed; connected once for every control present.
    void ConnectChanges(std::function<void(int)> onChange);
    // While set, changes are not reported (the form is filling its controls).
    void SetLoading(bool loading) { m_bLoading = loading; }

    // One widget's value to and from a value of the map, for a control of the rule's type.
    static void ReadWidget(const QWidget* widget, int typ, CAoKontrolaPrvek& prvek);
    static void WriteWidget(QWidget* widget, int typ, const CAoKontrolaPrvek& prvek);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Polozka
    {
        QPointer<QWidget> widget;
        std::unique_ptr<CAoKontrolaPrvek> prvek;
    };

    // The widgets of the form that count as controls or labels, in window order.
    QList<QWidget*> CollectWidgets() const;
    CAoKontrolaPrvek& PrvekOf(QWidget* widget);
    int TypOf(int id) const;
    // The radio buttons of the group whose first button has the id, in window order.
    QList<QWidget*> RadioGroup(int firstId) const;
    void ReadRadioGroup(int firstId, CAoKontrolaPrvek& prvek) const;
    void WriteRadioGroup(int firstId, const CAoKontrolaPrvek& prvek);
    void ApplyState(QWidget* widget, int stav);
    void Changed(int id);

    QWidget* m_pForm = nullptr;
    const CAoKontrolaMapa* m_pMapa = nullptr;
    const CBoFormKontext* m_pKontext = nullptr;
    std::map<const QWidget*, Polozka> m_prvky;
    std::function<void(int)> m_onChange;
    bool m_bLoading = false;
    bool m_bConnected = false;
};
