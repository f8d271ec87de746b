/*
 * Registers the component itself with Bootstrap and unregisters it on destruction.
 */
#include "kit/core/ServiceObserver.h"

#include "kit/core/Bootstrap.h"

void ServiceObserver::SubscribeSelf() { Bootstrap::Subscribe(this); }

void ServiceObserver::OnDestroy() { Bootstrap::Unsubscribe(this); }
