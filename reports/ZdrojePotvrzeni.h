#pragma once

class CBoZdrojeTovarna;
class IVolbyZapList;

// Registers the sources of the certificates for employees and authorities with the provider of
// the period certificates' options (null: the defaults, as while a period-processing job runs).
void RegisterZdrojePotvrzeni(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby);
