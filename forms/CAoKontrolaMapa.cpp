/*
 * Keeps one rule per control id and uses it to fill the control values from the controller's
 * fields and to read them back. The rules sit in a map keyed by id, and a separate list holds the
 * order in which they were added; both must change together, since loops over the list look ids up
 * in the map. State changes touch the rule's own word, which AppliedState combines with the form's
 * delete and read-only modes at each load, save or search. A save checks a value before it is
 * stored and reports failure by a non-zero code, which stops the run.
 */
#include "forms/CAoKontrolaMapa.h"

#include "common/CZulpasException.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KontrolaKody.h"
#include "platform/StringTable.h"

#include <stdexcept>

namespace {

// Controls that a delete-mode form keeps enabled: OK, Cancel and the delete button.
bool KontrolaMapaJeTlacitko(int controlId)
{
    // The test goes by id, not by type, so a form's other buttons are disabled in delete mode as
    // well.
    return controlId == 1 || controlId == 2 || controlId == 3;
}

// Radio buttons and tab pages after the first of their group exchange nothing themselves.
bool KontrolaMapaJeDalsiVeSkupine(const CAoKontrolaPravidlo& pravidlo)
{
    // The type test comes first because linked means a number form for other types. With radio
    // buttons 501, 502 and 503 all linked to 501, the first exchanges the value and the other two
    // are skipped; linked 0 stands alone.
    const bool skupina = pravidlo.typ == 81 || (pravidlo.typ >= 82 && pravidlo.typ <= 84);
    return skupina && pravidlo.linked != 0 && pravidlo.linked != pravidlo.id;
}

// The text a control shows: the chosen item of a list, else its own text.
QString KontrolaMapaShownText(const CAoKontrolaPrvek& prvek, int typ)
{
    // An index of -1 or one past the items falls back to the control's own text.
    const KontrolaTyp* info = FindKontrolaTyp(typ);
    if (info && info->druh == KontrolaDruh::Seznam && prvek.m_nIndex >= 0 &&
        prvek.m_nIndex < prvek.m_polozky.size())
        return prvek.m_polozky[prvek.m_nIndex];
    return prvek.m_text;
}

} // namespace

// KontextOkna runs in the initializer list, so a window without a context throws before the
// controller is bound to this map. A null window throws too, while a null controller is accepted
// and later exchanges move no values.
CAoKontrolaMapa::CAoKontrolaMapa(IKontrolaOkno* okno, CAoKontrolaData* kontroler)
    : m_pOkno(okno), m_pKontroler(kontroler), m_kontext(KontextOkna(okno))
{
    if (m_pKontroler) {
        m_pKontroler->SetMapa(this);
        m_pKontroler->SetKontext(m_kontext);
    }
}

CBoFormKontext CAoKontrolaMapa::KontextOkna(const IKontrolaOkno* okno)
{
    // Controls without a context are a programming error: the map must not bind its controller
    // to whatever state the program happens to be in.
    const CBoFormKontext* kontext = okno ? okno->GetKontext() : nullptr;
    // The assertion stops a debug build; where assertions are compiled out, the throw below takes
    // over.
    Q_ASSERT_X(kontext, "CAoKontrolaMapa::KontextOkna", "the controls carry no context");
    if (!kontext)
        throw std::logic_error("CAoKontrolaMapa::KontextOkna: the controls carry no context");
    return *kontext;
}

// The map's owner (the template) destroys the controller before this runs.
CAoKontrolaMapa::~CAoKontrolaMapa() = default;

void CAoKontrolaMapa::SetMessageControl(int zprava, int controlId)
{
    m_zpravy.insert(zprava, controlId);
}

int CAoKontrolaMapa::GetMessageControl(int zprava) const
{
    return m_zpravy.value(zprava, 0);
}

// The pointer stays valid while other rules are added or removed, as std::map nodes do not move.
// It dangles once its own rule is removed or the map is cleared.
CAoKontrolaPravidlo* CAoKontrolaMapa::FindRuleEntry(int controlId)
{
    const auto it = m_pravidla.find(controlId);
    return it == m_pravidla.end() ? nullptr : &it->second;
}

const CAoKontrolaPravidlo* CAoKontrolaMapa::FindRule(int controlId) const
{
    const auto it = m_pravidla.find(controlId);
    return it == m_pravidla.end() ? nullptr : &it->second;
}

// Setting adds bit 0, but clearing removes both lock bits, so enabling a locked control also shows
// it again: state 7 becomes 4. The new word is returned, and 0 can mean either a cleared state or
// no rule.
int CAoKontrolaMapa::SetDisabled(int controlId, bool flag)
{
    CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId);
    if (!pravidlo)
        return 0;
    if (flag)
        pravidlo->stav |= kStavDisabled;
    else
        pravidlo->stav &= ~kStavLocked;
    return int(pravidlo->stav);
}

// Locking does not remember an earlier disabled state: 1 becomes 3 when locked and 0 when
// unlocked.
void CAoKontrolaMapa::SetLocked(int controlId, bool flag)
{
    if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId)) {
        if (flag)
            pravidlo->stav |= kStavLocked;
        else
            pravidlo->stav &= ~kStavLocked;
    }
}

void CAoKontrolaMapa::SetStavVlastni(int controlId, bool flag)
{
    if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId)) {
        if (flag)
            pravidlo->stav |= kStavVlastni;
        else
            pravidlo->stav &= ~kStavVlastni;
    }
}

// A clear flag replaces the whole word, so bit 2 is lost as well: 7 becomes 1. A set flag keeps
// bit 2: 4 becomes 7.
void CAoKontrolaMapa::SetLockedOrDisabled(int controlId, bool flag)
{
    if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId))
        pravidlo->stav = flag ? (pravidlo->stav | kStavLocked) : kStavDisabled;
}

// Child order comes from the window passed in, the rules from this map. With children 10, -1, 11,
// 12 and a count of 2 from 10, controls 10 and 11 change and the label uses up none of the count.
// A count of zero or less changes nothing.
void CAoKontrolaMapa::ApplyRange(IKontrolaOkno* okno, int prvniId, int pocet,
                                 const std::function<void(int)>& zmena)
{
    if (!okno)
        return;
    const QList<CAoKontrolaPrvek*> prvky = okno->GetPrvky();
    qsizetype index = -1;
    // Labels carry the id -1, so looking that id up would start the run at the first label.
    for (qsizetype i = 0; i < prvky.size(); ++i)
        if (prvky[i]->m_nId == prvniId && prvniId != -1) {
            index = i;
            break;
        }
    int id = prvniId;
    if (index < 0) {
        // A control that is not among the window's children ends the run after itself.
        if (pocet > 0 && FindRule(id))
            zmena(id);
        return;
    }
    while (pocet > 0) {
        if (!FindRule(id))
            return;
        zmena(id);
        // The next child that is not a static label; the run ends with the children.
        do {
            // The cast to 16 bits makes an id of 65535 count as a label just like -1.
            ++index;
        } while (index < prvky.size() && qint16(prvky[index]->m_nId) == -1);
        if (index >= prvky.size())
            return;
        id = prvky[index]->m_nId;
        --pocet;
    }
}

void CAoKontrolaMapa::SetDisabledRange(IKontrolaOkno* okno, int prvniId, int pocet, bool flag)
{
    ApplyRange(okno, prvniId, pocet, [&](int id) { SetDisabled(id, flag); });
}

void CAoKontrolaMapa::SetLockedRange(IKontrolaOkno* okno, int prvniId, int pocet, bool flag)
{
    ApplyRange(okno, prvniId, pocet, [&](int id) { SetLocked(id, flag); });
}

void CAoKontrolaMapa::SetLockedOrDisabledRange(IKontrolaOkno* okno, int prvniId, int pocet,
                                               bool flag)
{
    ApplyRange(okno, prvniId, pocet, [&](int id) { SetLockedOrDisabled(id, flag); });
}

int CAoKontrolaMapa::RemoveRule(int controlId)
{
    if (m_pravidla.erase(controlId) == 0)
        return 0;
    // The order list must lose the id too: PrepareControls and FindEmptyRequired look ids up with
    // at(), which throws for an id without a rule.
    m_poradi.removeAll(controlId);
    return 1;
}

// Tests the rule's own word, so a control disabled merely by a read-only or delete-mode form still
// counts as a text rule.
int CAoKontrolaMapa::IsTextRule(int controlId) const
{
    const CAoKontrolaPravidlo* pravidlo = FindRule(controlId);
    return pravidlo && IsTextTyp(pravidlo->typ) && (pravidlo->stav & kStavDisabled) == 0 ? 1 : 0;
}

int CAoKontrolaMapa::IsValueRule(int controlId) const
{
    const CAoKontrolaPravidlo* pravidlo = FindRule(controlId);
    return pravidlo && IsValueTyp(pravidlo->typ) ? 1 : 0;
}

int CAoKontrolaMapa::GetRuleType(int controlId) const
{
    const CAoKontrolaPravidlo* pravidlo = FindRule(controlId);
    return pravidlo ? pravidlo->typ : 0;
}

// This is the stored word, with bit 2 and without the form's modes; AppliedState gives the
// effective one.
quint32 CAoKontrolaMapa::GetRuleState(int controlId) const
{
    const CAoKontrolaPravidlo* pravidlo = FindRule(controlId);
    return pravidlo ? pravidlo->stav : 0;
}

void CAoKontrolaMapa::SetRequired(int controlId, bool flag)
{
    if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId))
        pravidlo->required = flag;
}

// The condition is evaluated once, by the caller; the rule keeps just the chosen length.
void CAoKontrolaMapa::SetMaxLength(int controlId, bool podminka, int delkaAno, int delkaNe)
{
    if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId))
        pravidlo->maxDelka = podminka ? delkaAno : delkaNe;
}

// The bound field stays the same, so both type codes have to suit it.
void CAoKontrolaMapa::SetRuleType(int controlId, bool podminka, int typAno, int typNe)
{
    if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId))
        pravidlo->typ = podminka ? typAno : typNe;
}

void CAoKontrolaMapa::AddRuleEntry(CAoKontrolaPravidlo pravidlo)
{
    // A control keeps the rule it was first bound with.
    if (m_pravidla.count(pravidlo.id))
        return;
    m_poradi.append(pravidlo.id);
    m_pravidla.emplace(pravidlo.id, std::move(pravidlo));
}

// Message controls and the last read-back control survive this; Reset forgets the latter.
void CAoKontrolaMapa::ClearRules()
{
    m_pravidla.clear();
    m_poradi.clear();
}

void CAoKontrolaMapa::PrepareControls()
{
    if (!m_pKontroler)
        return;
    // Unlike ExchangeAll, this walks the live list, so SetupControl must not add or remove rules.
    for (int id : m_poradi)
        m_pKontroler->SetupControl(m_pOkno, id, m_pravidla.at(id).typ);
}

// The result never contains bit 2. In a read-only form a word of 0 gives 1 and a word of 4 gives
// 0, so the control stays usable. In delete mode 4 becomes 5 and comes out as 1, because the
// delete test runs before bit 2 is looked at.
quint32 CAoKontrolaMapa::AppliedState(const CAoKontrolaPravidlo& pravidlo) const
{
    // Static texts show what their own rule says.
    if (pravidlo.typ == 86)
        return pravidlo.stav & ~kStavVlastni;
    quint32 stav = pravidlo.stav;
    // A form in delete mode shows every control disabled except its buttons, whatever bit 2 says.
    if (m_pKontroler && m_pKontroler->IsDeleteMode() && !KontrolaMapaJeTlacitko(pravidlo.id))
        stav |= kStavDisabled;
    if (stav & kStavVlastni)
        return stav & ~kStavVlastni;
    if (m_pKontroler && m_pKontroler->IsReadOnly())
        stav |= kStavDisabled;
    return stav;
}

void CAoKontrolaMapa::LoadRule(CAoKontrolaPravidlo& pravidlo)
{
    CAoKontrolaPrvek* prvek = m_pOkno ? m_pOkno->FindPrvek(pravidlo.id) : nullptr;
    if (!prvek)
        return;
    const quint32 stav = AppliedState(pravidlo);
    prvek->m_nStav = int(stav);
    {
        // The labels right before a locked control are hidden with it, and shown again with it.
        const int stavPopisu = (stav & kStavLocked) == kStavLocked ? int(kStavLocked) : 0;
        const QList<CAoKontrolaPrvek*> prvky = m_pOkno->GetPrvky();
        const qsizetype index = prvky.indexOf(prvek);
        // The walk goes back to the nearest child that is not a label. A merely disabled control
        // gives 1 & 3 = 1, not 3, so its labels get state 0 and stay shown.
        for (qsizetype i = index - 1; i >= 0 && qint16(prvky[i]->m_nId) == -1; --i)
            prvky[i]->m_nStav = stavPopisu;
    }
    prvek->m_nForma = pravidlo.linked;
    // Limits of 0 and -1 both come out as 0 here. Type 30 gets one character more, so a limit of
    // 10 becomes 11; ExchangeRule cuts the text to the same length on saving.
    prvek->m_nMaxDelka = IsEditTyp(pravidlo.typ) && pravidlo.maxDelka > 0
                             ? pravidlo.maxDelka + (pravidlo.typ == 30 ? 1 : 0)
                             : 0;
    // State and limit are set before this test, so later buttons of a group still follow their own
    // rules; just the value is skipped.
    if (KontrolaMapaJeDalsiVeSkupine(pravidlo) || !m_pKontroler)
        return;
    // The callback's return code is ignored on loading, and it writes straight into the window's
    // value.
    if (pravidlo.callback)
        pravidlo.callback(CAoKontrolaData::kSmerLoad, *prvek, pravidlo.typ, pravidlo.pole);
    else
        m_pKontroler->ExchangeValue(CAoKontrolaData::kSmerLoad, *prvek, pravidlo.typ,
                                    pravidlo.pole);
}

int CAoKontrolaMapa::ExchangeAll(bool save)
{
    // A callback may change the rules; the run follows the order at its start.
    const QList<int> poradi = m_poradi;
    // Each id is looked up afresh, so a rule removed during the run is skipped, and one added
    // during it waits for the next run.
    for (int id : poradi) {
        if (!save) {
            if (CAoKontrolaPravidlo* pravidlo = FindRuleEntry(id))
                LoadRule(*pravidlo);
            continue;
        }
        if (const int kod = ExchangeRule(id, true))
            return kod;
    }
    return 0;
}

// On saving, 0 means either that the value was stored or that the control was passed over, for
// instance because it is disabled.
int CAoKontrolaMapa::ExchangeRule(int controlId, bool save)
{
    CAoKontrolaPravidlo* pravidlo = FindRuleEntry(controlId);
    if (!pravidlo)
        return 0;
    if (!save) {
        LoadRule(*pravidlo);
        return 0;
    }
    CAoKontrolaPrvek* prvek = m_pOkno ? m_pOkno->FindPrvek(controlId) : nullptr;
    const KontrolaTyp* typ = FindKontrolaTyp(pravidlo->typ);
    if (!prvek || !m_pKontroler || (AppliedState(*pravidlo) & kStavDisabled) ||
        KontrolaMapaJeDalsiVeSkupine(*pravidlo))
        return 0;
    if (!typ || typ->druh == KontrolaDruh::Stav || typ->druh == KontrolaDruh::Zobrazeni)
        return 0;
    IKontrolaZpravy* zpravy = m_pKontroler->GetZpravy();
    // Work goes on with a copy, so neither the cut text nor a callback's changes to the value
    // reach the window's control.
    CAoKontrolaPrvek hodnota = *prvek;
    hodnota.m_nForma = pravidlo->linked;
    if (IsEditTyp(pravidlo->typ) && pravidlo->maxDelka > 0)
        hodnota.m_text = hodnota.m_text.left(pravidlo->maxDelka + (pravidlo->typ == 30 ? 1 : 0));
    // Recorded before the checks, so a control that fails them is still the last one read back.
    m_nPosledni = controlId;
    // The shown text counts, so a list is judged by its chosen item, and blanks alone are empty.
    // This case moves the focus but shows no message here.
    if (pravidlo->required && KontrolaMapaShownText(hodnota, pravidlo->typ).trimmed().isEmpty()) {
        if (zpravy)
            zpravy->FocusPole(kKodPrazdnePole, controlId);
        return kKodPrazdnePole;
    }
    // The check runs before anything is stored, so a refused text leaves the field as it was.
    if (const int zprava =
            KontrolaCheck(pravidlo->typ, pravidlo->pole, hodnota, m_pKontroler->GetParamDDX())) {
        if (zpravy) {
            zpravy->ShowChyba(zprava, platform::tr(zprava));
            zpravy->FocusPole(kKodChybnyPrevod, controlId);
        }
        return kKodChybnyPrevod;
    }
    // A value the controller's rules cannot compute with (an amount beyond their range once
    // it is multiplied) is the field's fault, said there: the failure does not leave the form.
    try {
        // The callback replaces ExchangeValue entirely and has to store the value itself; its code
        // goes back unchanged, and a non-zero one ends ExchangeAll.
        if (pravidlo->callback)
            return pravidlo->callback(CAoKontrolaData::kSmerSave, hodnota, pravidlo->typ,
                                      pravidlo->pole);
        m_pKontroler->ExchangeValue(CAoKontrolaData::kSmerSave, hodnota, pravidlo->typ,
                                    pravidlo->pole);
    } catch (const CZulpasException&) {
        // The type's own message is preferred, with the exception's general one used when the type
        // has none.
        const int zprava = typ->zprava ? typ->zprava : CZulpasException::kMessageId;
        if (zpravy) {
            zpravy->ShowChyba(zprava, platform::tr(zprava));
            zpravy->FocusPole(kKodChybnyPrevod, controlId);
        }
        return kKodChybnyPrevod;
    }
    return 0;
}

// Reads the window's present values without storing or reporting anything. Disabled controls are
// passed over by their effective state, so in a read-only form just rules with bit 2 can be found.
int CAoKontrolaMapa::FindEmptyRequired() const
{
    if (!m_pOkno)
        return 0;
    for (int id : m_poradi) {
        const CAoKontrolaPravidlo& pravidlo = m_pravidla.at(id);
        if (!pravidlo.required || !IsValueTyp(pravidlo.typ) ||
            (AppliedState(pravidlo) & kStavDisabled))
            continue;
        const CAoKontrolaPrvek* prvek = m_pOkno->FindPrvek(id);
        if (prvek && KontrolaMapaShownText(*prvek, pravidlo.typ).trimmed().isEmpty())
            return id;
    }
    return 0;
}

int CAoKontrolaMapa::ReportChange(int kod, bool flag)
{
    if (!m_pKontroler || !flag || (kod == 0 && m_pKontroler->GetAllResults().isEmpty()))
        return 0;
    // The flag is read before ReportResult, so a standing code can put it back; with a result of 0
    // the flag stays as that call left it.
    const bool modified = m_pKontroler->IsModified();
    const int stoji = m_pKontroler->ReportResult(kod);
    if (stoji != 0)
        m_pKontroler->SetModified(modified);
    return stoji;
}

void CAoKontrolaMapa::Reset()
{
    m_nPosledni = 0;
}
