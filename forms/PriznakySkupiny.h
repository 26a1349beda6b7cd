#pragma once

#include <QtGlobal>
#include <functional>

// What a form of a view group of two forms asks of the view manager: the parameter kept for a
// group, storing it, switching to the view a command shows, and the modes. Empty functions
// stand for a view manager that keeps nothing (a form shown alone, a test).
struct SkupinaPohledu
{
    std::function<bool(int skupina, qint16& param)> getGroupParam;
    std::function<void(int skupina, qint16 param)> setGroupParam;
    std::function<bool(int prikaz)> switchView;
    std::function<qint16()> getViewParam;
    std::function<bool()> isBrowseMode;
};

// The view manager of the program as a group of views sees it.
template <class Stav> SkupinaPohledu SkupinaPohleduZeStavu(Stav& stav)
{
    SkupinaPohledu s;
    s.getGroupParam = [&stav](int skupina, qint16& param) {
        return stav.GetGroupParam(skupina, param);
    };
    s.setGroupParam = [&stav](int skupina, qint16 param) { stav.SetViewParam(skupina, param); };
    s.switchView = [&stav](int prikaz) { return stav.SwitchView(0, prikaz); };
    s.getViewParam = [&stav] { return stav.GetViewParam(); };
    s.isBrowseMode = [&stav] { return stav.IsBrowseMode(); };
    return s;
}

// The display-flags byte of a group of two forms: 0x01 the first form is shown, 0x02 the
// second, 0x20 the initial setting, which the first switch replaces. It is kept as the group's
// parameter by the view manager, so that it outlives the forms.
class PriznakySkupiny
{
public:
    static constexpr quint8 kPrvni = 0x01;
    static constexpr quint8 kDruhy = 0x02;
    static constexpr quint8 kVychozi = 0x20;

    // The low byte of the group's stored parameter; `vychozi` (the first form shown) when none
    // is stored or it is 0.
    PriznakySkupiny(int skupina, SkupinaPohledu pohledy, quint8 vychozi = kVychozi | kPrvni);

    quint8 Get() const { return m_priznaky; }
    bool IsPrvni() const { return (m_priznaky & kPrvni) != 0; }
    bool IsDruhy() const { return (m_priznaky & kDruhy) != 0; }
    // The initial setting becomes 0x20 with the bit; later switches toggle the bit. The new
    // flags are stored as the group's parameter and the view manager shows the command's
    // view again.
    void Prepnout(quint8 bit, int prikaz);
    const SkupinaPohledu& GetPohledy() const { return m_pohledy; }
    // The menu state of the group's display commands (`prvniPrikaz` shows the first form,
    // `druhyPrikaz` the second): each marked while its form is shown, enabled as `povolit`
    // says; false for any other command.
    bool StavPrikazu(int prikaz, int prvniPrikaz, int druhyPrikaz, bool povolit, bool& povolen,
                     bool& zaskrtnut) const
    {
        if (prikaz != prvniPrikaz && prikaz != druhyPrikaz)
            return false;
        povolen = povolit;
        zaskrtnut = prikaz == prvniPrikaz ? IsPrvni() : IsDruhy();
        return true;
    }

private:
    int m_skupina = 0;
    SkupinaPohledu m_pohledy;
    quint8 m_priznaky = kVychozi | kPrvni;
};
