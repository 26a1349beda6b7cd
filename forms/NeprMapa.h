#pragma once

#include "forms/CBoKontrolaMapa.h"

#include <functional>

// The validation map of an absence dialog. The absence controllers change their interval
// engine through one operation per field (ZmenDatumOd, ZmenDoklad, ...); a rule added here
// stores the control's value in its field and, when the value changed, hands the field to that
// operation, whose result (0, a count of queued questions, or an error id) is the rule's.
// The absence controllers take an owner controller where other forms take their data object;
// the dialogs pass none.
template <class Controller, class Data = CAoKontrolaData>
class NeprMapa : public CBoKontrolaMapa<Controller, Data>
{
public:
    using Zmena = std::function<int(Controller&)>;

    using CBoKontrolaMapa<Controller, Data>::CBoKontrolaMapa;

    void AddZmena(int controlId, int typ, KontrolaPole pole, Zmena zmena, quint32 stav = 0,
                  int linked = 0, bool required = false)
    {
        AddPrevod(controlId, typ, pole, {}, std::move(zmena), stav, linked, required);
    }

    // As AddZmena for a field whose width differs from the one the control's type exchanges:
    // `nacti` copies the field into the bound value before it is shown, `zmena` takes the
    // bound value back into the field and on to the engine.
    void AddPrevod(int controlId, int typ, KontrolaPole pole,
                   std::function<void(Controller&)> nacti, Zmena zmena, quint32 stav = 0,
                   int linked = 0, bool required = false)
    {
        CAoKontrolaPravidlo pravidlo;
        pravidlo.id = controlId;
        pravidlo.typ = typ;
        pravidlo.pole = pole;
        Controller* kontroler = &this->GetData();
        pravidlo.callback = [kontroler, nacti = std::move(nacti), zmena = std::move(zmena)](
                                int smer, CAoKontrolaPrvek& hodnota, int t, const KontrolaPole& p) {
            if (smer == CAoKontrolaData::kSmerLoad && nacti)
                nacti(*kontroler);
            if (kontroler->ExchangeValue(smer, hodnota, t, p) == 0)
                return 0;
            return zmena ? zmena(*kontroler) : 0;
        };
        pravidlo.required = required;
        pravidlo.stav = stav;
        pravidlo.linked = linked;
        this->AddRuleEntry(std::move(pravidlo));
    }
};
