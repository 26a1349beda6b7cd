#pragma once

#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/IKontrolaPristup.h"

#include <memory>
#include <type_traits>

// The validation map of one form over its controller class and, where the form's pages share
// one, its data class (void for none). The map owns the controller, which it builds with
// (data object, owner id, exchange parameters), and makes it read-only when the user's access
// to the active view is not full.
template <class Controller, class Data = void> class CBoKontrolaMapa : public CAoKontrolaMapa
{
public:
    // A controller operation that runs in place of the plain exchange of its control.
    using Callback = int (Controller::*)(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                         const KontrolaPole& pole);

    // The controller works in the context of the controls from its construction on.
    CBoKontrolaMapa(IKontrolaOkno* okno, Data* data, qint32 id, const CAoParamDDX& param)
        : CBoKontrolaMapa(okno, std::make_unique<Controller>(
                                    data, id, CAoParamKontextDDX(param, KontextOkna(okno))))
    {
    }

    Controller& GetData() { return *m_kontroler; }
    const Controller& GetData() const { return *m_kontroler; }

    // Binds one control; a control already bound keeps its first rule.
    void AddRule(int controlId, int typ, KontrolaPole pole = {}, Callback callback = nullptr,
                 bool required = false, quint32 stav = 0, int linked = 0, int maxDelka = 0)
    {
        CAoKontrolaPravidlo pravidlo;
        pravidlo.id = controlId;
        pravidlo.typ = typ;
        pravidlo.pole = pole;
        if (callback) {
            Controller* kontroler = m_kontroler.get();
            pravidlo.callback = [kontroler, callback](int smer, CAoKontrolaPrvek& hodnota, int t,
                                                      const KontrolaPole& p) {
                return (kontroler->*callback)(smer, hodnota, t, p);
            };
        }
        pravidlo.required = required;
        pravidlo.stav = stav;
        pravidlo.linked = linked;
        pravidlo.maxDelka = maxDelka;
        AddRuleEntry(std::move(pravidlo));
    }

private:
    CBoKontrolaMapa(IKontrolaOkno* okno, std::unique_ptr<Controller> kontroler)
        : CAoKontrolaMapa(okno, kontroler.get()), m_kontroler(std::move(kontroler))
    {
        static_assert(std::is_base_of_v<CAoKontrolaData, Controller>);
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (pristup && pristup->GetActiveViewAccess() != 0)
            m_kontroler->SetReadOnly(true);
    }

    std::unique_ptr<Controller> m_kontroler;
};
