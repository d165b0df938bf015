/*
 * Records each property the control sets on its container as one "control.put" entry; nothing is
 * stored, so the trace is the only result.
 */
#include "testing/fake/fake_container.h"

namespace quorant::fake {

void FakeContainer::put(const char* property, TraceValue value)
{
    log_.add({"control.put", {{"property", std::string(property)}, {"value", std::move(value)}}});
}

void FakeContainer::setHeight(float twips) { put("Height", twips); }
void FakeContainer::setWidth(float twips) { put("Width", twips); }
void FakeContainer::setAutoRedraw(bool on) { put("AutoRedraw", on); }

} // namespace quorant::fake
