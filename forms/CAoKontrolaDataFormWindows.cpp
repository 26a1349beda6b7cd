/*
 * Moves one value between a dialog control and a controller field, in the direction given by
 * m_bSaveAndValidate. ExchangeControl picks the routine from the pointer type held in the field
 * variant together with the numeric type code, and the first matching branch ends the call. Number
 * types mostly pass through a shared helper that chooses among three routines by the number form.
 * A pair that matches no branch drops to the type table, which works on a CAoKontrolaPrvek filled
 * from the widget.
 */
#include "common/CAoCisloOrient.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CUiKontrolaOkno.h"
#include "platform/COleDateTime.h"
#include "ui/CDataExchange.h"
#include "ui/DDXCisla.h"
#include "ui/DDXTexty.h"
#include "ui/DDXVyber.h"
#include "ui/IdentCislaDDX.h"
#include "ui/WindowText.h"

#include <variant>

namespace {

// Null comes back both when the variant holds another pointer type and when the held pointer is
// itself null, so one test of the result covers both.
template <class T> T* ExchangeControlPole(const KontrolaPole& pole)
{
    T* const* field = std::get_if<T*>(&pole);
    return field ? *field : nullptr;
}

// The framework's plain number exchange refuses an empty edit; otherwise it is the exchange
// that always shows the number.
template <class T, class Exchange>
void ExchangeControlStd(CDataExchange* pDX, int nIDC, int zprava, T& value, Exchange zero)
{
    // Emptiness is tested on saving only; loading goes straight to the exchange. Because of the
    // trimming, an edit holding just blanks is refused too.
    if (pDX->m_bSaveAndValidate) {
        QWidget* control = pDX->PrepareEditCtrl(nIDC);
        if (GetWindowText(control).trimmed().isEmpty()) {
            pDX->MessageBox(zprava);
            pDX->Fail();
        }
    }
    zero(pDX, nIDC, value);
}

// Numbers by the number form: 1 zero shown empty, 2 the "none" value shown empty, 3 always
// shown, 0 the plain exchange.
template <class T, class Plain, class Zero, class None>
void ExchangeControlCislo(CDataExchange* pDX, int nIDC, int forma, int zprava, T& value,
                          Plain plain, Zero zero, None none)
{
    // Forms 1 to 3 leave an empty edit to the chosen routine. Every other value lands in the
    // default, not just 0, so a form of 7 also refuses an empty edit on saving.
    switch (forma) {
    case 1:
        plain(pDX, nIDC, value);
        return;
    case 2:
        none(pDX, nIDC, value);
        return;
    case 3:
        zero(pDX, nIDC, value);
        return;
    default:
        ExchangeControlStd(pDX, nIDC, zprava, value, zero);
        return;
    }
}

// A type without an exchange routine of its own goes through the type table on the control's
// value.
void ExchangeControlTabulka(CDataExchange* pDX, int nIDC, int typ, const KontrolaPole& pole,
                            int forma, const CAoParamDDX& param)
{
    // The widget is read in both directions: a save needs its value, and a load starts from its
    // present state, which KontrolaLoad then works on before the result is written back.
    QWidget* control = pDX->PrepareCtrl(nIDC);
    CAoKontrolaPrvek prvek(nIDC);
    prvek.m_nForma = forma;
    CUiKontrolaOkno::ReadWidget(control, typ, prvek);
    if (pDX->m_bSaveAndValidate) {
        if (const int zprava = KontrolaSave(typ, pole, prvek, param)) {
            pDX->PrepareEditCtrl(nIDC);
            pDX->MessageBox(zprava);
            pDX->Fail();
        }
        // Without this return a save would run on into the load half and write the field back over
        // the control.
        return;
    }
    KontrolaLoad(typ, pole, prvek, param);
    CUiKontrolaOkno::WriteWidget(control, typ, prvek);
}

} // namespace

void CAoKontrolaData::ExchangeControl(CDataExchange* pDX, int nIDC, int typ,
                                      const KontrolaPole& pole, int forma)
{
    const CAoParamDDX* param = &m_param;
    // Each branch needs both the pointer type and the code to fit. A quint32 field with code 5,
    // for example, passes every number branch, since 5 is tested with qint32, and ends in the type
    // table.
    if (auto* v = ExchangeControlPole<qint16>(pole); v && (typ == 2 || typ == 6)) {
        // Form 0 has its own routine here, so the message passed to the helper is reached only by
        // a form outside 0 to 3. Code 7 below works the same way.
        if (forma == 0)
            return DDX_ShortStd(pDX, nIDC, *v);
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgCislo, *v, DDX_Short, DDX_ShortZero,
                                    DDX_ShortNone);
    }
    if (auto* v = ExchangeControlPole<quint32>(pole); v && typ == 3)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgKladneCislo, *v, DDX_UInt, DDX_UIntZero,
                                    DDX_UIntNone);
    if (auto* v = ExchangeControlPole<quint32>(pole); v && typ == 4)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgCislo, *v, DDX_ULong, DDX_ULongZero,
                                    DDX_ULongNone);
    if (auto* v = ExchangeControlPole<qint32>(pole); v && typ == 5)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgCislo, *v, DDX_Long, DDX_LongZero,
                                    DDX_LongNone);
    if (auto* v = ExchangeControlPole<quint16>(pole); v && typ == 7) {
        if (forma == 0)
            return DDX_WordStd(pDX, nIDC, *v);
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgKladneCislo, *v, DDX_Word, DDX_WordZero,
                                    DDX_WordNone);
    }
    if (auto* v = ExchangeControlPole<quint8>(pole); v && typ == 8)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgCislo, *v, DDX_Byte, DDX_ByteZero,
                                    DDX_ByteNone);
    if (auto* v = ExchangeControlPole<float>(pole); v && typ == 9)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgDesetinneCislo, *v, DDX_Float,
                                    DDX_FloatZero, DDX_FloatNone);
    if (auto* v = ExchangeControlPole<double>(pole); v && typ == 10)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgDesetinneCislo, *v, DDX_Double,
                                    DDX_DoubleZero, DDX_DoubleNone);
    if (auto* v = ExchangeControlPole<qint64>(pole); v && typ == 31)
        return ExchangeControlCislo(pDX, nIDC, forma, kMsgCislo, *v, DDX_Int64, DDX_Int64Zero,
                                    DDX_Int64None);
    // Forms 0 and 3 share the last routine, and no test for an empty edit is made here, in
    // contrast to the number types above.
    if (auto* v = ExchangeControlPole<qint16>(pole); v && typ == 27) {
        if (forma == 1)
            return DDX_Half(pDX, nIDC, *v);
        if (forma == 2)
            return DDX_HalfNone(pDX, nIDC, *v);
        return DDX_HalfZero(pDX, nIDC, *v);
    }
    // Code 20 is handled here for form 2 alone; with another form the call runs past the remaining
    // branches to the type table.
    if (auto* v = ExchangeControlPole<qint32>(pole); v && typ == 20 && forma == 2)
        return DDX_HundredthsNone(pDX, nIDC, *v);
    // The switch has no default: a text field with another code leaves it, fails the tests below
    // because the variant holds a QString, and reaches the type table.
    if (auto* v = ExchangeControlPole<QString>(pole)) {
        switch (typ) {
        case 1: {
            QWidget* control = pDX->PrepareEditCtrl(nIDC);
            if (pDX->m_bSaveAndValidate)
                *v = GetWindowText(control);
            else
                SetWindowText(control, *v);
            return;
        }
        case 13:
            return DDX_Psc(pDX, nIDC, *v);
        case 14:
            return DDX_UcetText(pDX, nIDC, *v);
        case 21:
            return DDX_Jmeno(pDX, nIDC, *v);
        case 22:
            return DDX_RodneCislo(pDX, nIDC, *v);
        }
    }
    if (auto* v = ExchangeControlPole<CAoCisloOrient>(pole); v && typ == 23) {
        // An emptied edit leaves the number and its letter cleared.
        if (pDX->m_bSaveAndValidate)
            v->Set(0, QChar());
        return DDX_CisloOrient(pDX, nIDC, *v);
    }
    // Of these codes, 12 alone resets the field before reading; 11 and 15 leave an emptied edit to
    // their own routines.
    if (auto* v = ExchangeControlPole<COleDateTime>(pole)) {
        switch (typ) {
        case 11:
            return DDX_Datum(pDX, nIDC, *v, param);
        case 12:
            // An emptied edit leaves the time of day null.
            if (pDX->m_bSaveAndValidate)
                v->SetStatus(COleDateTime::null);
            return DDX_CasDne(pDX, nIDC, *v, param);
        case 15:
            return DDX_MesicRok(pDX, nIDC, *v);
        }
    }
    if (auto* v = ExchangeControlPole<quint32>(pole); v && typ == 16)
        return DDX_RokyDny(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<quint32>(pole); v && typ == 25)
        return DDX_CisloDokladu(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<quint16>(pole); v && typ == 28)
        return DDX_RokyMesice(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<quint16>(pole); v && typ == 17)
        return DDX_MinutyDen(pDX, nIDC, *v, param);
    if (auto* v = ExchangeControlPole<qint16>(pole); v && typ == 18)
        return DDX_MinutyDenNone(pDX, nIDC, *v, param);
    // Here forms 0 and 1 share the last routine, whereas for code 27 form 0 goes with form 3.
    if (auto* v = ExchangeControlPole<qint32>(pole); v && typ == 19) {
        if (forma == 3)
            return DDX_MinutyZero(pDX, nIDC, *v, param);
        if (forma == 2)
            return DDX_MinutyNone(pDX, nIDC, *v, param);
        return DDX_Minuty(pDX, nIDC, *v, param);
    }
    if (auto* v = ExchangeControlPole<qint32>(pole); v && typ == 53)
        return DDX_ComboItemData(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<quint16>(pole); v && typ == 54)
        return DDX_ComboItemDataShort(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<quint8>(pole); v && typ == 55)
        return DDX_ComboItemDataByte(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<qint32>(pole); v && typ == 63)
        return DDX_ListItemData(pDX, nIDC, *v);
    if (auto* v = ExchangeControlPole<qint32>(pole); v && (typ == 82 || typ == 83))
        return DDX_TabItemParam(pDX, nIDC, *v);
    ExchangeControlTabulka(pDX, nIDC, typ, pole, forma, m_param);
}
