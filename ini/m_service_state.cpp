/*
 * Binds its services by reference, so they must outlive it, and leaves the factory alone until
 * pathService is first called.
 */
#include "ini/m_service_state.h"

namespace quorant {

MServiceState::MServiceState(ComponentFactory& factory, FileSystem& files, MessageBox& messages,
                             ErrorChannel& reporting)
    : fileSystem(files), messageBox(messages), errors(reporting), factory_(factory)
{
}

PathService& MServiceState::pathService()
{
    if (!pathService_)
        pathService_ = factory_.createPathService();
    return *pathService_;
}

} // namespace quorant
