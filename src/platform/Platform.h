// The platform layer.
#pragma once
