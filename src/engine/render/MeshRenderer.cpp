/*
 * Lists each mesh renderer in the component registry from Awake until it is destroyed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void MeshRenderer::Awake() { ComponentRegistry<MeshRenderer>::Add(this); }

MeshRenderer::~MeshRenderer() { ComponentRegistry<MeshRenderer>::Remove(this); }

}  // namespace engine
