-- What a fighter is told to do in one battle step. A person, the computer and the rival across the
-- network all speak in these, and nothing else reaches the fight.
return { Wait = 0, Left = 1, Right = 2, Block = 3, Punch = 4, Grab = 5, Cast = 6, Rematch = 7 }
