#pragma once

#include "userdata/AppLocalOnlySave.hpp"
