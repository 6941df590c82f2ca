#pragma once

// The tabs of the friend list window. Each is a page (TabView) that puts users into its lists, a model with
// dictionaries of users, and a controller that fills the model, mostly through a handler that follows the friend list
// service. Each tab has its own file in `tabs/`.

#include "social/friendlist/tabs/CurrentFriendsTab.h"
#include "social/friendlist/tabs/InvitesTab.h"
#include "social/friendlist/tabs/RequestsTab.h"
#include "social/friendlist/tabs/TabBases.h"
