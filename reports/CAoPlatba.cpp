/*
 * Builds an empty payment item with both dates explicitly null.
 */
#include "reports/CAoPlatba.h"

CAoPlatba::CAoPlatba()
{
    datum.SetStatus(COleDateTime::null);
    splatnost.SetStatus(COleDateTime::null);
}
