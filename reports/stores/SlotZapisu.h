#pragma once

// The recordset slots of the report data service's stores: made on first use, closed and
// dropped at the store's end.

#include <memory>

class CDaoODBCDatabase;

template <class Recordset>
void VytvoritSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database)
{
    if (!slot)
        slot = std::make_unique<Recordset>(database);
}

template <class Recordset> void ZavritSlot(std::unique_ptr<Recordset>& slot)
{
    if (slot && slot->IsOpen())
        slot->Close();
    slot.reset();
}
