<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>The games - Morvanti Games</title></head>
<body>
<h1>The games</h1>
<p>Belote, Schnapsen, Sergeant Major, Bridge, Poker, Svara, Black Jack, Backgammon, Domino, OKEY, Ludo and Monopoly.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
