#pragma once

#include "forms/KontrolaTypy.h"
#include "payroll/core/CBoFormKontext.h"

#include <QHash>
#include <QList>
#include <functional>
#include <map>

class CAoKontrolaData;
class CAoKontrolaPrvek;
class IKontrolaOkno;

// The rule state word: bit 0 disables (an edit is shown read-only, other controls greyed; the
// value is neither read back nor validated), bits 0 and 1 lock (hidden with the labels right
// before it), bit 2 applies the word as it stands when the form is read-only.
inline constexpr quint32 kStavDisabled = 1;
inline constexpr quint32 kStavLocked = 3;
inline constexpr quint32 kStavVlastni = 4;

// One bound control.
struct CAoKontrolaPravidlo
{
    // Runs in place of the plain exchange: (direction, control value, type code, field).
    using Callback = std::function<int(int, CAoKontrolaPrvek&, int, const KontrolaPole&)>;

    int id = 0;
    int typ = 0;
    KontrolaPole pole;
    Callback callback;
    bool required = false;
    quint32 stav = 0;
    // The first button of a radio group or tab pages, or the number form.
    int linked = 0;
    // The text limit of an edit-type control: 0 none of its own, -1 none at all.
    int maxDelka = 0;
};

// The validation map of one form: binds the form's controls to the controller's fields by
// rules, fills the controls and reads them back, and keeps the rule states the form's updates
// set. It works on the controls' values (IKontrolaOkno), so an import drives it as a window
// does. It takes the form context of its window and hands it to its controller; controls that
// carry none are a programming error.
class CAoKontrolaMapa
{
public:
    CAoKontrolaMapa(IKontrolaOkno* okno, CAoKontrolaData* kontroler);
    CAoKontrolaMapa(const CAoKontrolaMapa&) = delete;
    CAoKontrolaMapa& operator=(const CAoKontrolaMapa&) = delete;
    virtual ~CAoKontrolaMapa();

    IKontrolaOkno* GetOkno() const { return m_pOkno; }
    CAoKontrolaData* GetKontroler() const { return m_pKontroler; }
    // The form context the map hands its controller: its window's.
    const CBoFormKontext& GetKontext() const { return m_kontext; }
    // The context of the controls; an assertion, else std::logic_error, when they carry none.
    static CBoFormKontext KontextOkna(const IKontrolaOkno* okno);

    // The control that gets the focus when the message is answered No or shown as a fault.
    void SetMessageControl(int zprava, int controlId);
    int GetMessageControl(int zprava) const;

    // Rule states. Each changes nothing for a control without a rule.
    int SetDisabled(int controlId, bool flag);
    void SetLocked(int controlId, bool flag);
    void SetLockedOrDisabled(int controlId, bool flag);
    // Sets or clears state bit 2: the control stays usable in a read-only form.
    void SetStavVlastni(int controlId, bool flag);
    // The same for `pocet` controls in the window's order from `prvniId` on, labels skipped
    // and not counted; the run stops at a control without a rule or at the last control.
    void SetDisabledRange(IKontrolaOkno* okno, int prvniId, int pocet, bool flag);
    void SetLockedRange(IKontrolaOkno* okno, int prvniId, int pocet, bool flag);
    void SetLockedOrDisabledRange(IKontrolaOkno* okno, int prvniId, int pocet, bool flag);
    // 1 when the rule was removed, 0 when the control had none.
    int RemoveRule(int controlId);

    // Rule queries; 0 for a control without a rule.
    virtual int IsTextRule(int controlId) const;
    virtual int IsValueRule(int controlId) const;
    virtual int GetRuleType(int controlId) const;
    virtual quint32 GetRuleState(int controlId) const;

    void SetRequired(int controlId, bool flag);
    void SetMaxLength(int controlId, bool podminka, int delkaAno, int delkaNe);
    void SetRuleType(int controlId, bool podminka, int typAno, int typNe);

    // Empties the map (a form registers its rules again).
    void ClearRules();
    // Prepares every rule's control through the controller's SetupControl.
    virtual void PrepareControls();
    // Fills (load) or reads back (save) every rule in rule order; on save the first non-zero
    // code ends the run.
    virtual int ExchangeAll(bool save);
    // Exchanges one rule: on save 14999 for an empty required value, 14997 for a text the type
    // refuses (its message shown, the field unchanged), else the callback's code.
    virtual int ExchangeRule(int controlId, bool save);
    // The first required value control whose shown text is empty after trimming; 0 when none.
    virtual int FindEmptyRequired() const;
    // A code the form reports after a change: when it stands it is returned and the modified
    // flag is what it was before; 0 at once for code 0 without collected results or a clear flag.
    int ReportChange(int kod, bool flag);
    // The control read back last (0 none): the one a window reads again before it validates.
    int GetLastControl() const { return m_nPosledni; }
    // Forgets the last read-back control (after the form was accepted).
    virtual void Reset();

    const CAoKontrolaPravidlo* FindRule(int controlId) const;

protected:
    void AddRuleEntry(CAoKontrolaPravidlo pravidlo);

private:
    CAoKontrolaPravidlo* FindRuleEntry(int controlId);
    void ApplyRange(IKontrolaOkno* okno, int prvniId, int pocet,
                    const std::function<void(int)>& zmena);
    quint32 AppliedState(const CAoKontrolaPravidlo& pravidlo) const;
    void LoadRule(CAoKontrolaPravidlo& pravidlo);

    IKontrolaOkno* m_pOkno = nullptr;
    CAoKontrolaData* m_pKontroler = nullptr;
    CBoFormKontext m_kontext;
    QHash<int, int> m_zpravy;
    std::map<int, CAoKontrolaPravidlo> m_pravidla;
    // Control ids in the order their rules were added.
    QList<int> m_poradi;
    int m_nPosledni = 0;

    // ---- form windows ----
public:
    // The bound control ids in the order their rules were added (the order of every exchange).
    const QList<int>& GetRuleOrder() const { return m_poradi; }
};
