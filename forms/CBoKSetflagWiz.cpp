/*
 * Turns a packed months word into twelve 0/1 flags, lets the window change them and packs them
 * back. SetMesice or SetMesiceUleva must run first, since SetDefaults leaves no month changeable.
 * The window edits m_priznaky, and AfterLoad finds the month that moved by comparing the flags
 * with the snapshot in m_predchozi. GetMesice builds the result from the flags, so m_mesice is out
 * of date until it is called.
 */
#include "forms/CBoKSetflagWiz.h"

#include <QGuiApplication>

namespace {

// The ids do not follow the calendar: February to September run from 8026 to 8033, October to
// December from 8023 to 8025.
constexpr int kSetflagIdLeden = 8022;
constexpr int kSetflagIdUnor = 8026;
constexpr int kSetflagIdRijen = 8023;

bool setflagShift()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

CBoKSetflagWiz::CBoKSetflagWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_shift(setflagShift)
{
    SetDefaults();
}

int CBoKSetflagWiz::GetPoleMesice(qint32 slovo, int mesic)
{
    // March is shifted right by 4 bits, so the word 0x20 gives 2.
    return int((quint32(slovo) >> (2 * (mesic - 1))) & 3u);
}

int CBoKSetflagWiz::GetIdMesice(int mesic)
{
    if (mesic == 1)
        return kSetflagIdLeden;
    if (mesic <= 9)
        return kSetflagIdUnor + mesic - 2;
    return kSetflagIdRijen + mesic - 10;
}

void CBoKSetflagWiz::SetDefaults()
{
    m_forma = 0;
    m_mesice = 0;
    m_editovatelne = 0;
    m_prijmy = 0;
    m_kod = 0;
    m_volba = 0;
    m_priznaky.fill(0);
    m_predchozi.fill(0);
    m_kotva = -1;
}

int CBoKSetflagWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKSetflagWiz::SetMesice(qint32 mesice, qint32 editovatelne, quint8 kod)
{
    m_forma = 0;
    m_mesice = mesice;
    m_editovatelne = editovatelne;
    m_kod = kod;
    for (int m = 1; m <= kPocetMesicu; ++m)
        m_priznaky[m - 1] = GetPoleMesice(mesice, m) != 0 ? 1 : 0;
    // Flags and snapshot start equal, so loading the word does not look like a press to AfterLoad.
    m_predchozi = m_priznaky;
}

void CBoKSetflagWiz::SetMesiceUleva(qint32 mesice, qint32 editovatelne, qint32 prijmy, quint8 kod,
                                    qint32 volba)
{
    SetMesice(mesice, editovatelne, kod);
    // Set after SetMesice, which puts the form back to 0.
    m_forma = 1;
    m_prijmy = prijmy;
    m_volba = volba != 0 ? 1 : 0;
}

qint32 CBoKSetflagWiz::GetMesice()
{
    // Bits above the twelve fields stay as they came. With code 2 a pressed March clears 0x30 and
    // sets 0x20; a pressed month that came in with 1 also leaves as 2.
    quint32 slovo = quint32(m_mesice);
    for (int m = 1; m <= kPocetMesicu; ++m) {
        const int posun = 2 * (m - 1);
        slovo &= ~(3u << posun);
        if (m_priznaky[m - 1] == 1)
            slovo |= (quint32(m_kod) & 3u) << posun;
    }
    m_mesice = qint32(slovo);
    return m_mesice;
}

int CBoKSetflagWiz::GetObrazekMesice(int mesic) const
{
    // Tested before the flag, so a settled month that cannot be changed does not show as pressed.
    if (!IsEditovatelny(mesic))
        return kObrazekNelze;
    return m_priznaky[mesic - 1] == 1 ? kObrazekStisknuty : kObrazekNestisknuty;
}

int CBoKSetflagWiz::GetObrazekPrijmu(int mesic) const
{
    switch (GetPoleMesice(m_prijmy, mesic)) {
    case 1:
        return kObrazekStisknuty;
    case 2:
        return kObrazekPrijemZ;
    default:
        return kObrazekNestisknuty;
    }
}

void CBoKSetflagWiz::nastavVse(qint32 priznak)
{
    // Months that cannot be changed keep their flag.
    for (int m = 1; m <= kPocetMesicu; ++m)
        if (IsEditovatelny(m))
            m_priznaky[m - 1] = priznak;
}

int CBoKSetflagWiz::OnStisknoutVse(int smer, CAoKontrolaPrvek&, int, const KontrolaPole&)
{
    if (smer != kSmerLoad)
        nastavVse(1);
    return 0;
}

int CBoKSetflagWiz::OnUvolnitVse(int smer, CAoKontrolaPrvek&, int, const KontrolaPole&)
{
    if (smer != kSmerLoad)
        nastavVse(0);
    return 0;
}

void CBoKSetflagWiz::AfterLoad()
{
    // When several months changed at once, as after the press-all button, the latest one counts
    // and becomes the next anchor.
    int zmeneny = -1;
    for (int i = kPocetMesicu - 1; i >= 0; --i) {
        if (m_priznaky[i] != m_predchozi[i]) {
            zmeneny = i;
            break;
        }
    }
    // With March as the anchor (2) and July pressed (6), both now 1, od is 3 and po is 6: April to
    // June are filled.
    if (zmeneny >= 0 && m_kotva >= 0 && qAbs(zmeneny - m_kotva) > 1 && m_shift && m_shift() &&
        m_priznaky[m_kotva] == m_priznaky[zmeneny]) {
        // The months between take the new state; a month the opener does not let change
        // keeps its own, as it does under the two buttons at the ends of the row.
        const int od = qMin(zmeneny, m_kotva) + 1;
        const int po = qMax(zmeneny, m_kotva);
        for (int i = od; i < po; ++i)
            if (IsEditovatelny(i + 1))
                m_priznaky[i] = m_priznaky[zmeneny];
    }
    // Without a change this is -1, so the next press has no anchor to fill from.
    m_kotva = zmeneny;
    // Taken after the filling, so the filled months do not count as changes next time.
    m_predchozi = m_priznaky;
}

int CBoKSetflagWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    // A month button's picture follows its flag; the window draws it.
    for (int m = 1; m <= kPocetMesicu; ++m)
        if (GetIdMesice(m) == controlId)
            return 1;
    return 0;
}
