// The game packet protocol.
#pragma once
