#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>
#include <vector>

class CAoCisloOrient;
class CAoKontrolaPrvek;
class CAoParamDDX;
class COleDateTime;

// The controller field a rule binds: a pointer to a member of the controller (or its data
// object) of the C++ type its field type code needs; none for controls without a value.
using KontrolaPole =
    std::variant<std::monostate, QString*, quint8*, qint16*, quint16*, qint32*, quint32*, qint64*,
                 float*, double*, COleDateTime*, CAoCisloOrient*>;

// What a field type code stands for.
enum class KontrolaDruh
{
    Text,      // an edit control's text read into the field
    Cislo,     // a number, with the number forms of the rule's linked value
    Zobrazeni, // shown only, never read back
    Seznam,    // combo, list box or tab control
    Prepinac,  // check box or radio group
    Datum,     // date-time picker or month calendar
    Stav,      // no value: the rule carries the state only
};

// One field type code: its kind, the field type it binds, the message that refuses a text
// (0: no text is refused), the input mask, and a description.
struct KontrolaTyp
{
    int kod = 0;
    KontrolaDruh druh = KontrolaDruh::Stav;
    // Index of the KontrolaPole alternative the field must be (0 for no field).
    std::size_t pole = 0;
    int zprava = 0;
    const char16_t* maska = u"";
    const char* popis = "";
};

// Every field type code the forms use, in code order.
const std::vector<KontrolaTyp>& GetKontrolaTypy();
// The entry of a code; none for a code the table does not have (no value, state only).
const KontrolaTyp* FindKontrolaTyp(int kod);

// Rules by type code (compared as unsigned, so -1 counts as the largest): text rules up to 48,
// value rules up to 69, edit-type controls below 50.
inline bool IsTextTyp(int kod)
{
    return static_cast<quint32>(kod) <= 48;
}
inline bool IsValueTyp(int kod)
{
    return static_cast<quint32>(kod) <= 69;
}
inline bool IsEditTyp(int kod)
{
    return static_cast<quint32>(kod) < 50;
}

// The input mask of a type ("" when none): 9 a digit, 0 an optional digit, A/Z an upper-case
// letter, a/z a lower-case one, X/x any character, anything else stands as it is.
QString GetInputMask(int kod);
// Re-formats a typed text to the mask and moves the caret with the characters it stood after.
QString ApplyInputMask(const QString& text, const QString& maska, int* caret = nullptr);

// Field to control: shows the field's value in the control by the type and the control's
// number form. False when the field is not of the type's kind (a programming fault).
bool KontrolaLoad(int kod, const KontrolaPole& pole, CAoKontrolaPrvek& prvek,
                  const CAoParamDDX& param);
// Control to field. Returns 0 and sets `zmena` when the stored value changed, or the id of
// the message that refuses the control's value (the field then keeps its value).
int KontrolaSave(int kod, const KontrolaPole& pole, const CAoKontrolaPrvek& prvek,
                 const CAoParamDDX& param, bool* zmena = nullptr);
// Whether the control's value would be accepted: 0, or the refusing message id.
int KontrolaCheck(int kod, const KontrolaPole& pole, const CAoKontrolaPrvek& prvek,
                  const CAoParamDDX& param);
